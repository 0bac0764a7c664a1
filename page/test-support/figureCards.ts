// Historical figures' cards as the game builds them, and a figure's card line
// as the game writes it in Chinese, for the tests of the languages that give
// a woman's role its own form.

import assert from "node:assert/strict";
import { famousByNumber, numberOfOriginalName } from "../src/figures/lookup";
import { cardAtAge, yearAtAge } from "../src/people/card";
import { historicalPerson } from "../src/people/historical";
import type { CardRecord } from "../src/people/types";

/** A figure's card in the given year of its adult life; needs the model built. */
export function figureCard(storedName: string, year: number): CardRecord {
  const n = numberOfOriginalName(storedName);
  const row = n === undefined ? undefined : famousByNumber.get(n);
  assert.ok(row, storedName);
  const person = historicalPerson(row);
  let age = 216;
  while (yearAtAge(person, age) < year && age + 12 < person.life) age += 12;
  return cardAtAge(person, age);
}

/** The sex and role of a figure's card in the given year of its adult life ("女 · 哲学家"); needs the model built. */
export function figureRoleLine(storedName: string, year: number): string {
  const card = figureCard(storedName, year);
  return (card.female ? "女" : "男") + " · " + card.role;
}
