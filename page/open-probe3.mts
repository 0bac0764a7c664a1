import { launchBrowser, newContext, servePage } from "./e2e/harness";
const server = await servePage();
const browser = await launchBrowser();
const context = await newContext(browser, { viewport: { width: 900, height: 820 } });
const page = await context.newPage();
await page.goto(server.url + "index.html"); await page.waitForTimeout(300);
for (let i = 0; i < 3; i++) {
const r = await page.evaluate(async () => {
  const rate = 44100, L = Math.floor(rate * 2.6);
  const imp = [new Float32Array(L), new Float32Array(L)];
  for (const d of imp) for (let k = 0; k < L; k++) d[k] = (Math.random() * 2 - 1) * (1 - k / L) ** 2.6;
  const out: Record<string, number> = {};
  for (const parts of [1, 6]) {
    const c = new OfflineAudioContext(2, rate * 20, rate);
    const src = c.createBufferSource(); const b = c.createBuffer(1, rate * 20, rate); const d = b.getChannelData(0); for (let k = 0; k < d.length; k++) d[k] = Math.random() - 0.5; src.buffer = b;
    const size = Math.ceil(L / parts);
    for (let s = 0, i = 0; s < L; s += size, i++) {
      const part = c.createBuffer(2, Math.min(size, L - s), rate);
      imp.forEach((x, ch) => { part.copyToChannel(x.subarray(s, s + part.length), ch); });
      const conv = c.createConvolver(); conv.normalize = false; conv.buffer = part; conv.connect(c.destination);
      if (i === 0) src.connect(conv); else { const dl = c.createDelay(3); dl.delayTime.value = s / rate; src.connect(dl); dl.connect(conv); }
    }
    src.start();
    const t0 = performance.now(); await c.startRendering(); out["render20s_parts" + parts] = Math.round(performance.now() - t0);
  }
  return out;
});
console.log(JSON.stringify(r));
}
await browser.close(); await server.close();
