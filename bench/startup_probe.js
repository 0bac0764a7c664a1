// Injected at document start by the start-up benchmarks (the desktop shell's
// and Chromium's). It notes when the stylesheet and the script element arrive
// and when the stylesheet has loaded, and at ready (data-kindred-ready) reads
// the page's own marks ("vessaryn:..."), the navigation and resource timings,
// and reports them all as milliseconds from navigation start:
//   done {"stylesheet loaded": 151.2, "1 model tables": 402.5, ..., "ready": 901.7}
// The report goes to the test shell's "testReport" handler where there is one,
// and is kept in window.startupReport in any case.
(() => {
  const marks = {};
  const note = (name) => {
    if (!(name in marks)) marks[name] = performance.now();
  };
  const report = () => {
    const navigation = performance.getEntriesByType("navigation")[0];
    if (navigation && navigation.responseEnd > 0) marks["html received"] = navigation.responseEnd;
    for (const entry of performance.getEntriesByType("resource")) {
      if (entry.responseEnd > 0) marks[`${entry.name.split("/").pop()} received`] = entry.responseEnd;
    }
    for (const entry of performance.getEntriesByType("mark")) {
      if (entry.name.startsWith("vessaryn:")) marks[entry.name.slice(9)] = entry.startTime;
    }
    const text = `done ${JSON.stringify(marks)}`;
    window.startupReport = text;
    const handlers = window.webkit && window.webkit.messageHandlers;
    if (handlers && handlers.testReport) {
      // When the navigation started, in ms since the epoch: the shell's benchmark splits each start there.
      handlers.testReport.postMessage(`navigation origin ${performance.timeOrigin}`);
      handlers.testReport.postMessage(text);
    }
  };
  // Load events do not bubble; the capture phase on the document sees them.
  document.addEventListener(
    "load",
    (event) => {
      if (event.target.nodeName === "LINK") note("stylesheet loaded");
    },
    true,
  );
  new MutationObserver((records, observer) => {
    for (const record of records) {
      if (record.type === "attributes") {
        if (document.documentElement.dataset.kindredReady !== "true") continue;
        note("ready");
        observer.disconnect();
        report();
        return;
      }
      for (const node of record.addedNodes) {
        if (node.nodeName === "LINK" && node.rel === "stylesheet") {
          note("stylesheet element");
        } else if (node.nodeName === "SCRIPT" && node.src) {
          note(node.src.endsWith("/early.js") ? "early script element" : "script element");
        }
      }
    }
  }).observe(document, { childList: true, subtree: true, attributes: true, attributeFilter: ["data-kindred-ready"] });
})();
