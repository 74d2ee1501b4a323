// The texts that open every run, before the first Enter: the banner, the
// instructions and the start prompt. The trick writes them (run_trick.cc);
// the fuzz oracle reads them back, checking for itself where they go.
#pragma once

#include <string_view>

namespace column_trick {

inline constexpr std::string_view kBanner[] = {
    "///////////////////////////////////////////", "///////////////////////////////////////////",
    "////                                   ////", "////    Bienvenue chere utilisateur    ////",
    "////   toute magie a sa propre astuce  ////", "////     Mais ce que vous allez voir   ////",
    "////    n'est qu'une simple methode    ////", "////            mathematique           ////",
    "////                                   ////", "////      Developpeur : Brintlecask    ////",
    "////                                   ////", "///////////////////////////////////////////",
    "///////////////////////////////////////////",
};
static_assert([] {
  for (const auto line : kBanner) {
    if (line.size() != 43) return false;
  }
  return true;
}());

inline constexpr std::string_view kInstructions[] = {
    "Le programme va afficher une  matrice de 9 ligne et de 3 colonnes.",
    "En premier temps vous devez choisir un numero et a ne pas l'oublier.",
    "Bien evidement en aucun cas vous ne devez saisir le numero :).",
    "Et biensure, il faut suivre les instructions a la lettre.",
};

inline constexpr std::string_view kStartPrompt =
    "Si vous ete pret appuyiez sur ENTER pour commencer.";

}  // namespace column_trick
