import { launchBrowser, newContext, servePage } from "./e2e/harness";
const server = await servePage();
const browser = await launchBrowser();
const context = await newContext(browser, { viewport: { width: 900, height: 820 } });
const page = await context.newPage();
await page.goto(server.url + "index.html"); await page.waitForTimeout(500);
await page.setContent("<button id=b>x</button>");
for (let i = 0; i < 3; i++) {
const r = await page.evaluate(() => new Promise((done) => {
  const b = document.getElementById("b")!;
  b.onclick = () => {
    const t: Record<string, number> = {};
    let t0 = performance.now();
    const lap = (n: string) => { const t1 = performance.now(); t[n] = +(t1 - t0).toFixed(1); t0 = t1; };
    const c = new AudioContext(); lap("ctor");
    const len = Math.floor(c.sampleRate * 2.6);
    for (const parts of [1, 4, 6, 8]) {
      const n = Math.ceil(len / parts);
      let worst = 0, total = 0;
      for (let p = 0; p < parts; p++) {
        const b = c.createBuffer(2, n, c.sampleRate);
        for (let ch = 0; ch < 2; ch++) { const d = b.getChannelData(ch); for (let k = 0; k < n; k++) d[k] = Math.random() - 0.5; }
        const conv = c.createConvolver(); conv.normalize = false;
        const s0 = performance.now(); conv.buffer = b; const dt = performance.now() - s0;
        worst = Math.max(worst, dt); total += dt;
      }
      t["p" + parts + "worst"] = +worst.toFixed(1); t["p" + parts + "total"] = +total.toFixed(1);
    }
    t0 = performance.now();
t.rate = c.sampleRate;
    c.close();
    done(t);
  };
  b.click();
}));
console.log(JSON.stringify(r));
}
await browser.close(); await server.close();
