// Runs the page's program under node at build time, up to its first read,
// and writes what it wrote into the file named: the opening that the page shows before its
// script has loaded. The program writing to standard error first is an
// error of the build.
(function () {
  const fs = require('fs');
  const opening = fs.openSync(process.argv[2], 'w');
  Module.consoleWrite = (stream, bytes) => {
    if (stream === 2) {
      fs.writeSync(2, bytes);
      process.exit(1);
    }
    fs.writeSync(opening, bytes);
  };
  Module.consoleRead = () => process.exit(0);
  Module.programEnded = () => process.exit(1);
})();
