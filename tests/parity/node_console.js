// Binds the WebAssembly program to node's standard streams, so that the tests
// run it as a console program: node column-trick.js <input >output 2>errors.
// Its exit status becomes node's.
(function () {
  const stdin = process.stdin;
  let unread = new Uint8Array(0);
  let waiting = null;
  const wake = () => {
    const resume = waiting;
    waiting = null;
    if (resume) resume();
  };
  stdin.on('readable', wake);
  stdin.on('end', wake);

  Module.consoleRead = (capacity) =>
    new Promise((resolve) => {
      const attempt = () => {
        if (unread.length === 0) {
          const chunk = stdin.read();
          if (chunk !== null) {
            unread = chunk;
          } else if (!stdin.readableEnded) {
            waiting = attempt;
            return;
          }
        }
        const bytes = unread.subarray(0, capacity);
        unread = unread.subarray(bytes.length);
        resolve(bytes);
      };
      attempt();
    });

  Module.consoleWrite = (stream, bytes) => {
    (stream === 2 ? process.stderr : process.stdout).write(bytes);
  };

  // The program may stop reading before its input ends (at a 0x1A byte or an
  // error); the rest is not waited for.
  Module.programEnded = (status) => {
    process.exitCode = status;
    stdin.destroy();
  };
})();
