// Language switch on a busy page, timed inside the page: the same probe runs
// in Chromium (bench/page/language_switch.mts) and in the desktop shell
// (bench/language_switch.sh). The screens that will carry most text (binder,
// card, trophies) are not built yet, so a hidden block of 1,000 elements with
// texts of the game's own kinds stands in for them. Each switch is one click
// on the language sheet (close, restore, translate, "langchange"); its floor
// is one walk over the same page that reads every text node twice, the least
// any switch has to do. The sound is switched off first, so that the clicks
// time the switch and not the audio engine. Beside the switch's own task,
// each switch is also timed to the end of the first frame drawn after it
// (what the views put off to their next frame, the pack's faces among them,
// plus the wait for that frame); that figure's floor is the same wait for the
// next frame from an idle page, with nothing to draw. Reports lines through
// `report` and ends with "done".
(async () => {
  const report = window.kindredBenchReport || ((text) => window.webkit.messageHandlers.testReport.postMessage(text));
  while (document.documentElement.dataset.kindredReady !== "true") await new Promise((done) => setTimeout(done, 5));
  const texts = [
    "耐力", "保持长时间活动，在疲劳下继续稳定工作的天赋。", "跋涉、耕作、长跑", "出生于黄河流域", "1,234张",
    "公元前12年3月5日出生", "智力，88 分，SR级，超越了 99.5% 的人类，查看排名", "古埃及建筑师", "埃及", "稀有日本包",
    "全人类排名前10,000分之一", "图鉴 · 市场", "升到 12 级", "市场", "奖杯", "下一包", "收藏档案", "数据分析",
  ];
  const block = document.createElement("div");
  block.hidden = true;
  let html = "";
  for (let i = 0; i < 1000; i++) {
    const text = texts[i % texts.length];
    html += '<p title="' + texts[(i + 3) % texts.length] + '"><span>' + text + "</span> · <b>" + i + "</b></p>";
  }
  block.innerHTML = html;
  document.body.append(block);
  // Sound off: the clicks' sounds would time the audio engine, not the switch.
  document.getElementById("soundButton").click();
  await new Promise((done) => setTimeout(done, 50));

  const floor = () => {
    const start = performance.now();
    for (let pass = 0; pass < 2; pass++) {
      const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
      let sink = 0;
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        if (node.nodeType === Node.TEXT_NODE) sink += node.data.length;
        else sink += node.getAttribute("title") ? 1 : 0;
      }
      if (sink < 0) report("never");
    }
    return performance.now() - start;
  };
  const switchTo = async (code) => {
    document.getElementById("langButton").click();
    const item = document.querySelector('#dialogBody [data-lang="' + code + '"]');
    const start = performance.now();
    item.click();
    let ms = performance.now() - start;
    // A language whose file is still to fetch switches once it has arrived: timed to the switched page.
    if (document.documentElement.lang !== code) {
      while (document.documentElement.lang !== code) await new Promise((done) => setTimeout(done, 1));
      ms = performance.now() - start;
    }
    const settled = await new Promise((done) =>
      requestAnimationFrame((frameStart) => {
        frameWork.push(performance.now() - frameStart);
        setTimeout(() => done(performance.now() - start), 0);
      }),
    );
    await new Promise((done) => setTimeout(done, 20));
    settledTimes.push(settled);
    return ms;
  };
  const settledTimes = [];
  // The frame's work ahead of the probe's own frame callback: the home loop's frame (the faces' redraw and upload).
  const frameWork = [];
  const idleWork = [];
  const idleFrame = async () => {
    const start = performance.now();
    const ms = await new Promise((done) =>
      requestAnimationFrame((frameStart) => {
        idleWork.push(performance.now() - frameStart);
        setTimeout(() => done(performance.now() - start), 0);
      }),
    );
    await new Promise((done) => setTimeout(done, 20));
    return ms;
  };
  const idleFrames = [];
  const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
  // The first switch to a language fetches its file and builds its tables
  // (only English and the start language are there after start-up); each is
  // timed once, to the switched page, then again once built. With the stand-in build (bench/page/standInLanguages.ts)
  // every one of these is a full language.
  const firsts = [];
  for (const code of ["es", "ja", "fr", "de"]) {
    const first = await switchTo(code);
    await switchTo("en");
    firsts.push([code, first, await switchTo(code)]);
    await switchTo("en");
  }
  const times = {};
  const settledBy = {};
  const workBy = {};
  const floors = [];
  for (let round = 0; round < 7; round++) {
    for (const [from, to] of [["en", "zh-Hant"], ["zh-Hant", "en"], ["en", "zh"], ["zh", "en"]]) {
      if (document.documentElement.lang !== from) await switchTo(from);
      (times[from + "→" + to] ||= []).push(await switchTo(to));
      (settledBy[from + "→" + to] ||= []).push(settledTimes[settledTimes.length - 1]);
      (workBy[from + "→" + to] ||= []).push(frameWork[frameWork.length - 1]);
    }
    floors.push(floor());
    idleFrames.push(await idleFrame());
  }
  const floorMs = median(floors);
  const frameFloor = median(idleFrames);
  report("floor (two reads of every text node): " + floorMs.toFixed(2) + " ms");
  report("floor of the next frame drawn (an idle page's wait for its next frame): " + frameFloor.toFixed(2) + " ms");
  const workFloor = median(idleWork);
  report("an idle frame's work before the probe's frame callback: " + workFloor.toFixed(2) + " ms");
  for (const [code, first, again] of firsts) {
    report("first switch en→" + code + " (fetches its file, builds its tables): " + first.toFixed(2) + " ms; again once built: " + again.toFixed(2) + " ms");
  }
  for (const [pair, list] of Object.entries(times)) {
    const ms = median(list);
    const settled = median(settledBy[pair]);
    report(
      "switch " + pair + ": " + ms.toFixed(2) + " ms, " + (ms / floorMs).toFixed(1) + "x floor; to the next frame drawn: " +
        settled.toFixed(2) + " ms, " + (settled / frameFloor).toFixed(1) + "x its floor; that frame's work before the probe's callback: " +
        median(workBy[pair]).toFixed(2) + " ms (idle: " + workFloor.toFixed(2) + " ms)",
    );
  }
  report("done");
})();
