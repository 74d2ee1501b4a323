#!/usr/bin/env python3
"""The manual of these sources is whole (doc_links.py), and the check finds
each kind of fault in a small tree made to hold one of each (a path named in
backticks only, an image in no page, among paths that are fine).

Usage: tests/docs/doc_links_test.py
"""
import os
import tempfile
import textwrap
import unittest

import doc_links

SOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

FIXTURE = {
    "Makefile": """\
        .PHONY: run test-core
        SETUP = $(SHELL) -c 'x: y'
        run:
        \techo run
        test-core test-web: run
        """,
    "README.md": """\
        # Le titre

        - [accents and an apostrophe](doc/lecteur.md#avec-un-lecteur-décran)
        - [a repeated heading](doc/lecteur.md#résumé-1)
        - [a heading with code](doc/lecteur.md#la-touche-f2)
        - [elsewhere](https://example.org/nowhere.md#none) and ![an image](doc/ecran.png)
        - [no such page](doc/parti.md)
        - [no such heading](doc/lecteur.md#nulle-part)
        - `[a link in code](ignored.md)`, `make run`, `make
          test-web`, `make deb ARCH=arm64`
        - make test-core, and `make tset` for make test-core
        - paths: `web/page/explain/steps.js`, `explain/steps.js`, `../README.md`,
          `web/page/gone.js`, `web/page/explain/steps`, `build-web/site/`, `debian/column-trick/`, `/usr/bin/env`,
          `web/page/**/*.test.js`, `a b/c`, `doc/vue.png`
        """,
    ".gitignore": "/build*/\n/debian/column-trick/\n",
    "web/page/explain/steps.js": "",
    "doc/captures/vieille.png": "",
    "doc/vue.png": "",
    "doc/lecteur.md": """\
        # Avec un lecteur d'écran

        ## Résumé

        ## Résumé

        ## La touche `F2`

        Back to [the title](../README.md#le-titre) and [here](#résumé).

        ```
        make windows
        ```
        """,
    "doc/seule.md": "# Une page que le README ne nomme pas\n",
    "doc/ecran.png": "",
    "man/jeu.6.in": ".I doc/lecteur.md\nen d\\('etail, et\n.I doc/parti\\-e.md\n",
}


class DocLinks(unittest.TestCase):
    def test_the_manual_of_these_sources_is_whole(self):
        self.assertEqual(doc_links.check(os.path.abspath(SOURCES)), [])

    def test_each_broken_link_anchor_target_and_pointer_is_found(self):
        with tempfile.TemporaryDirectory() as tree:
            for name, text in FIXTURE.items():
                os.makedirs(os.path.join(tree, os.path.dirname(name)), exist_ok=True)
                with open(os.path.join(tree, name), "w", encoding="utf-8") as file:
                    file.write(textwrap.dedent(text))
            self.assertEqual(
                doc_links.check(tree),
                [
                    "README.md:7: no file doc/parti.md",
                    "README.md:8: no heading #nulle-part in doc/lecteur.md",
                    "README.md:13: no file web/page/gone.js",
                    "README.md:10: make deb: no such target in the Makefile",
                    "README.md:11: make tset: no such target in the Makefile",
                    "doc/lecteur.md:12: make windows: no such target in the Makefile",
                    "README.md: no link to doc/seule.md",
                    "doc/captures/vieille.png: shown by no page",
                    "doc/vue.png: shown by no page",
                    "man/jeu.6.in:3: no file doc/parti-e.md",
                ],
            )


if __name__ == "__main__":
    unittest.main()
