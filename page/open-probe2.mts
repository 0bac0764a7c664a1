import { launchBrowser, newContext, servePage } from "./e2e/harness";
const server = await servePage();
const browser = await launchBrowser();
const context = await newContext(browser, { viewport: { width: 900, height: 820 } });
const page = await context.newPage();
await page.goto(server.url + "index.html"); await page.waitForTimeout(500);
for (let i = 0; i < 2; i++) {
const r = await page.evaluate(() => {
    const t: Record<string, number> = {};
    let t0 = performance.now();
    const lap = (n: string) => { const t1 = performance.now(); t[n] = +(t1 - t0).toFixed(1); t0 = t1; };
    const c = document.createElement("canvas"); c.width = 1440; c.height = 2880; lap("create");
    const x = c.getContext("2d")!; lap("getContext");
    x.fillStyle = "#000"; x.fillRect(0, 0, 1, 1); x.getImageData(0,0,1,1); lap("tinyFill+read");
    const g = x.createLinearGradient(0, 0, 864, 2880); g.addColorStop(0, "#123"); g.addColorStop(0.5, "#345"); g.addColorStop(1, "#567");
    x.fillStyle = g; x.fillRect(0, 0, 1440, 2880); x.getImageData(0,0,1,1); lap("linearFill");
    const r = x.createRadialGradient(700, 1400, 0, 700, 1400, 900); r.addColorStop(0, "rgba(100,50,200,.4)"); r.addColorStop(1, "rgba(100,50,200,0)");
    x.fillStyle = r; x.fillRect(0, 0, 1440, 2880); x.getImageData(0,0,1,1); lap("radialFill");
    x.fillStyle = r; x.fillRect(0, 0, 1440, 1440); x.getImageData(0,0,1,1); lap("radialHalf");
    return t;
});
console.log(JSON.stringify(r));
}
await browser.close(); await server.close();
