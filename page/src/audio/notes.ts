// The notes the sounds are written in: all of D major, equal temperament with
// A4 = 440 Hz, rounded to two decimals. "Fs" is F sharp and "Cs" C sharp.

export const noteFrequencies = Object.freeze({
  D2: 73.42,
  A2: 110,
  D3: 146.83,
  A3: 220,
  D4: 293.66,
  E4: 329.63,
  Fs4: 369.99,
  A4: 440,
  Cs5: 554.37,
  D5: 587.33,
  E5: 659.25,
  Fs5: 739.99,
  A5: 880,
  Cs6: 1108.73,
  D6: 1174.66,
  E6: 1318.51,
  Fs6: 1479.98,
  A6: 1760,
  D7: 2349.32,
});

export type NoteName = keyof typeof noteFrequencies;
