// The golden run: prints the model's reference values line by line. The same
// bundle runs in Node (V8) and in JavaScriptCore, and both outputs must equal
// the committed reference.txt beside this file. Each area adds its section
// here; `make golden-reference` rewrites the reference after an intended change.

import { cardLines } from "./cards";
import { drawLines } from "./draw";
import { figureLines } from "./figures";
import { numberLines } from "./numbers";
import { numericLines } from "./numeric";
import { peopleLines } from "./people";
import { wishLines } from "./wishes";

declare const print: ((line: string) => void) | undefined;

const write = typeof print === "function" ? print : (line: string) => console.log(line);

const sections: [string, () => string[]][] = [
  ["numeric", numericLines],
  ["people", peopleLines],
  ["figures", figureLines],
  ["wishes", wishLines],
  ["cards", cardLines],
  ["draw", drawLines],
  ["numbers", numberLines],
];

for (const [name, lines] of sections) {
  write(`# ${name}`);
  for (const line of lines()) write(line);
}
