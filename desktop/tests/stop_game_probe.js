// Stops the game's own script at its first statement, so that an area's test
// build of the page script runs in its place on the game's own page and
// stylesheet: the game's bundle marks its start first thing, and refusing
// that mark throws before it does anything.
(() => {
  const mark = performance.mark.bind(performance);
  performance.mark = (name, options) => {
    if (name === "vessaryn:script start") throw new Error("the area's test build runs instead");
    return mark(name, options);
  };
})();
