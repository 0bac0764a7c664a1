// The gift code's cost in Node and in JavaScriptCore (bench/page/run.sh runs
// this file in both): encoding a card, decoding its code, and refusing a
// mistyped one, beside the floor of turning the same 25 symbols into their
// 125 bits (what any reader of a code does at the least). Prints figures;
// nothing here is a test.

import { giftCodec, initGiftCodec } from "../../page/src/gifts/codec";
import { initModel } from "../../page/src/model";
import { engine, measure, now, write } from "./timing";

initModel();
const start = now();
initGiftCodec();
write(`${engine} gift codec key table, cold: ${(now() - start).toFixed(3)} ms`);

const cards = Array.from(
	{ length: 64 },
	(_, i) => [1 + i * 1_562_499_999, (i * 23) % 1464, i % 4] as const,
);
const codes = cards.map(([id, age, wish]) => giftCodec.encode(id, age, wish));
const broken = codes.map(
	(code) => (code[0] === "A" ? "B" : "A") + code.slice(1),
);
let sink = 0;

measure(`gift code bits (floor)`, (n) => {
	for (let i = 0; i < n; i++) sink += giftCodec.bits(codes[i & 63]!)[7]!;
});
measure(`gift code encode`, (n) => {
	for (let i = 0; i < n; i++) {
		const [id, age, wish] = cards[i & 63]!;
		sink += giftCodec.encode(id, age, wish).length;
	}
});
measure(`gift code decode`, (n) => {
	for (let i = 0; i < n; i++) sink += giftCodec.decode(codes[i & 63]!)!.age;
});
measure(`gift code decode, refused`, (n) => {
	for (let i = 0; i < n; i++)
		sink += giftCodec.decode(broken[i & 63]!) === null ? 1 : 0;
});
if (sink === 0.5) write("unreachable");
