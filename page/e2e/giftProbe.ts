// A test build of the page script for sharing and gifts: the real start-up,
// then a handle on window that shows a card on the result screen, seeds the
// collection, records the trophy counters and the experience awards, and
// reaches the codec, the picture writer and the reader.

import { observeSounds } from "../src/audio/recipes";
import type { CardView } from "../src/card/cardText";
import { showCard } from "../src/card/views/cardView";
import { excludedNumbers } from "../src/figures/lookup";
import { isGiftedCard } from "../src/gifts/claims";
import { giftCodec } from "../src/gifts/codec";
import { codeGrid, drawSharePicture, gridCells } from "../src/gifts/views/picture";
import { readCodeFromPicture } from "../src/gifts/views/reader";
import { cardExpQueue, type ExpTag } from "../src/levels/experience";
import { cardFromKey } from "../src/people/card";
import { personWithOverrides } from "../src/people/person";
import { wishById } from "../src/people/wishes";
import { formatLocalDate } from "../src/shell/format";
import { currentScreen, shownCardSource } from "../src/shell/uiState";
import { runStartup } from "../src/startup";
import { cardWithOverrides, gameState, saveState } from "../src/state/gameState";
import { observeTrophies } from "../src/trophies/trophyCheck";

const trophyEvents: string[] = [];
const awards: number[][] = [];
const sounds: string[] = [];

void runStartup().then((ok) => {
  observeTrophies({
    checked: () => {},
    counted: (counter) => {
      trophyEvents.push(counter);
    },
  });
  // A claim's experience award queues one card tag for its tier.
  const queueTag = cardExpQueue.push.bind(cardExpQueue);
  cardExpQueue.push = (...tags: ExpTag[]) => {
    for (const tag of tags) if (tag.from === "pack") awards.push([tag.tier]);
    return queueTag(...tags);
  };
  observeSounds((name) => sounds.push(name));
  const pictures = new Map<string, HTMLCanvasElement>();
  Object.assign(window, {
    kindredGifts: {
      ready: ok,
      trophyEvents,
      awards,
      sounds,
      /** Shows an owned card key as from the binder. */
      showOwned: (key: string) => showCard(cardWithOverrides(key) as unknown as CardView, "binder", false),
      own: (keys: string[]) => {
        for (const key of keys) if (!gameState.keys.includes(key)) gameState.keys.push(key);
        saveState();
      },
      markGifted: (key: string) => gameState.gifted.push(key),
      /** Shows an owned card as from the binder, aged past what any code holds: a share cannot make its code. */
      showUncodable: (key: string) =>
        showCard({ ...cardWithOverrides(key), age: 1500 } as unknown as CardView, "binder", false),
      /** Today's claims as if made meanwhile (in another window, say). */
      setGiftCount: (count: number) => {
        gameState.giftDay = { day: formatLocalDate(), count };
      },
      setNameOverride: (key: string, name: string) => {
        gameState.nameOverrides[key] = name;
      },
      state: () => ({
        giftDay: gameState.giftDay,
        gifted: [...gameState.gifted],
        owned: gameState.keys.length,
        wishes: { ...gameState.cardWishes },
      }),
      hasKey: (key: string) => gameState.keys.includes(key),
      isGifted: (key: string) => isGiftedCard(gameState, key),
      encode: (id: number, age: number, wish: number) => giftCodec.encode(id, age, wish),
      /** The card's own wish id and another id of the same kind. */
      wishesOf: (key: string) => {
        const card = cardFromKey(key);
        const other = wishById.find((w) => w && w.kind === card.wishKind && w.id !== card.wishId);
        return { own: card.wishId, other: other?.id ?? 0 };
      },
      maxAgeOf: (id: number) => personWithOverrides(id).maxAge,
      excludedNumber: () => [...excludedNumbers][0]!,
      screen: () => currentScreen,
      source: () => shownCardSource,
      grid: () => ({ ...codeGrid }),
      readImage: (image: HTMLImageElement) => readCodeFromPicture(image),
      cells: (code: string) => gridCells(code),
      /** Draws a card's picture, keeps it under the name, and returns its PNG data URL. */
      draw: (name: string, key: string, code: string) => {
        const canvas = drawSharePicture(cardFromKey(key), code);
        pictures.set(name, canvas);
        return canvas.toDataURL("image/png");
      },
      /** The picture's luminance-free RGBA pixels as a flat list of [r, g, b] at the points asked. */
      pixels: (name: string, points: [number, number][]) => {
        const g = pictures.get(name)!.getContext("2d")!;
        return points.map(([x, y]) => [...g.getImageData(x, y, 1, 1).data.slice(0, 3)]);
      },
      /** Reads a picture drawn into a canvas at `scale`, optionally as JPEG and placed in a larger photo. */
      read: async (
        name: string,
        options: { scale?: number; jpeg?: boolean; photo?: boolean; flip?: [number, number] } = {},
      ) => {
        const source = pictures.get(name)!;
        let canvas = source;
        if (options.flip) {
          canvas = document.createElement("canvas");
          canvas.width = source.width;
          canvas.height = source.height;
          const g = canvas.getContext("2d")!;
          g.drawImage(source, 0, 0);
          const [column, row] = options.flip;
          const x = codeGrid.x + column * codeGrid.cell;
          const y = codeGrid.y + row * codeGrid.cell;
          const dark = g.getImageData(x + 9, y + 9, 1, 1).data[0]! < 128;
          g.fillStyle = dark ? "#fff" : "#000";
          g.fillRect(x, y, codeGrid.cell, codeGrid.cell);
        }
        const scale = options.scale ?? 1;
        const photo = document.createElement("canvas");
        const margin = options.photo ? 0.9 : 0;
        photo.width = Math.round(canvas.width * scale * (1 + 2 * margin));
        photo.height = Math.round(canvas.height * scale * (1 + margin));
        const g = photo.getContext("2d")!;
        if (options.photo) {
          // A desk around the picture: a grey gradient with dark specks and a dark band.
          const desk = g.createLinearGradient(0, 0, photo.width, photo.height);
          desk.addColorStop(0, "#8a8378");
          desk.addColorStop(1, "#3b362f");
          g.fillStyle = desk;
          g.fillRect(0, 0, photo.width, photo.height);
          g.fillStyle = "#111";
          for (let i = 0; i < 400; i++) g.fillRect((i * 97) % photo.width, (i * 53) % photo.height, 6, 6);
          g.fillRect(0, photo.height - 80, photo.width, 40);
        }
        g.drawImage(
          canvas,
          Math.round(canvas.width * scale * margin),
          Math.round(canvas.height * scale * margin * 0.4),
          canvas.width * scale,
          canvas.height * scale,
        );
        const url = photo.toDataURL(options.jpeg ? "image/jpeg" : "image/png", 0.85);
        const image = new Image();
        image.src = url;
        await image.decode();
        return { code: readCodeFromPicture(image), width: image.naturalWidth, height: image.naturalHeight };
      },
    },
  });
  document.documentElement.dataset.giftsReady = "";
});
