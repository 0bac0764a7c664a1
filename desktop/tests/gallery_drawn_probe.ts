// Checks the pack-art gallery that the gallery build (shellPackGallery) shows
// in the game's page, once it says it is ready: for each section, how many
// pictures it holds and which of them are blank (every pixel alike: nothing
// was drawn, or a face or figure came out as a plain fill). Reports
// "section-TITLE=N pictures, blank: none" and then "done".
import { frames, report, rootMark, runProbe } from "./probe_lib";

// Read through a copy, so that a canvas of any kind reads alike.
const copy = document.createElement("canvas").getContext("2d", { willReadFrequently: true })!;
const blank = (canvas: HTMLCanvasElement) => {
  copy.canvas.width = canvas.width;
  copy.canvas.height = canvas.height;
  copy.drawImage(canvas, 0, 0);
  const pixels = new Uint32Array(copy.getImageData(0, 0, canvas.width, canvas.height).data.buffer);
  return pixels.every((pixel) => pixel === pixels[0]);
};

runProbe(async () => {
  // The gallery's own time limit is the shell's: drawing every pack on a loaded machine takes minutes.
  const state = await rootMark("galleryReady", "the gallery", 230);
  if (state !== "1") return report("done");
  // The gallery's own report follows two frames after; the check comes after it.
  await frames(3);
  // The gallery's sections: a heading and its grid (the game's own headings stay in the page, hidden).
  for (const heading of document.querySelectorAll("body > h2")) {
    const grid = heading.nextElementSibling;
    if (!grid?.classList.contains("grid")) continue;
    const figures = [...grid.querySelectorAll("figure")];
    const empty = figures
      .filter((figure) => {
        const canvas = figure.querySelector("canvas");
        return !canvas || canvas.width === 0 || canvas.height === 0 || blank(canvas);
      })
      .map((figure) => figure.querySelector("figcaption")?.textContent ?? "?");
    const title = (heading.textContent ?? "").split(":")[0];
    report(`section-${title}=${figures.length} pictures, blank: ${empty.length ? empty.join("; ") : "none"}`);
  }
  report("done");
});
