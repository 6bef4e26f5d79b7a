// The break_infinity.js half of the BigNumber comparison and the report of both halves, shared
// by compare.js (node, against the native program) and the browser benchmark page (against
// the program compiled to wasm). It draws the same seeded inputs as compare.cpp and runs the
// same operation counts. `now` gives seconds.
(function (root, factory) {
  if (typeof module === 'object' && module.exports) module.exports = factory;
  else root.DecimalSide = factory;
})(this, function (Decimal, now) {
'use strict';
const plan = { seed: 12345, count: 4096, arithmeticRounds: 2000, textRounds: 200, trials: 5 };
const targets = { add: 10, subtract: 10, 'multiply by double': 10, compare: 4, 'to text': 3, parse: 3 };

// xorshift32, written the same way in compare.cpp so that both sides draw identical inputs.
function makeDraw(seed) {
  let state = seed >>> 0;
  return () => {
    state ^= state << 13;
    state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5;
    state >>>= 0;
    return state / 4294967296;
  };
}

// Coefficients in [1, 1000) and magnitudes 0 to 20 (powers of 1000), as on the C++ side.
function drawValue(draw) {
  const coefficient = 1 + 999 * draw();
  const magnitude = Math.floor(draw() * 21);
  return Decimal.fromMantissaExponent(coefficient, 3 * magnitude);
}

function makeInputs() {
  const draw = makeDraw(plan.seed);
  const left = [], right = [], factors = [];
  for (let i = 0; i < plan.count; ++i) {
    left.push(drawValue(draw));
    right.push(drawValue(draw));
    factors.push(0.5 + 2 * draw());
  }
  return { left, right, factors, texts: left.map((value) => value.toString()) };
}

// Same shape as Measure in compare.cpp: a tenth of the rounds untimed, then the timed rounds.
function measure(operation, rounds, body) {
  const mask = plan.count - 1;
  let checksum = 0;
  const runRounds = (count) => {
    for (let round = 0; round < count; ++round)
      for (let i = 0; i < plan.count; ++i) checksum += body(i, (i + round) & mask);
  };
  runRounds(Math.floor(rounds / 10) + 1);
  const start = now();
  runRounds(rounds);
  const seconds = now() - start;
  return { operation, operations: plan.count * rounds, seconds, checksum };
}

const fold = (value) => value.mantissa + value.exponent;

function runJavaScript({ left: a, right: b, factors, texts }) {
  return [
    measure('add', plan.arithmeticRounds, (i, j) => fold(a[i].add(b[j]))),
    measure('subtract', plan.arithmeticRounds, (i, j) => fold(a[i].sub(b[j]))),
    measure('multiply by double', plan.arithmeticRounds, (i, j) => fold(a[i].mul(factors[j]))),
    measure('compare', plan.arithmeticRounds, (i, j) => a[i].cmp(b[j])),
    measure('to text', plan.textRounds, (i, j) => {
      const text = a[j].toString();
      return text.length + text.charCodeAt(0);
    }),
    measure('parse', plan.textRounds, (i, j) => fold(Decimal.fromString(texts[j]))),
  ];
}

// The C++ half's command line.
const cppArguments = () => [plan.seed, plan.count, plan.arithmeticRounds, plan.textRounds].map(String);

// Keeps, per operation, the fastest of the trials seen so far.
function keepBest(best, results) {
  for (const result of results) {
    const kept = best.get(result.operation);
    if (!kept || result.seconds < kept.seconds) best.set(result.operation, result);
  }
}

// `wanted` gives each operation's target ratio (the native comparison's unless given).
function formatTable(cpp, js, wanted = targets) {
  const lines = [];
  const rate = (result) => result.operations / result.seconds;
  const format = (n) => Math.round(n).toLocaleString('en-US');
  const rows = [['operation', 'BigNumber ops/s', 'break_infinity.js ops/s', 'ratio', 'target', '']];
  for (const mine of cpp) {
    const theirs = js.find((result) => result.operation === mine.operation);
    const ratio = rate(mine) / rate(theirs);
    const target = wanted[mine.operation];
    rows.push([mine.operation, format(rate(mine)), format(rate(theirs)), ratio.toFixed(1) + 'x', target + 'x',
               ratio >= target ? 'ok' : 'BELOW TARGET']);
  }
  const widths = rows[0].map((_, column) => Math.max(...rows.map((row) => row[column].length)));
  for (const row of rows) lines.push(row.map((cell, column) => cell.padEnd(widths[column])).join('  ').trimEnd());
  lines.push('', 'checksums (each side consumes its own results; the formats differ):');
  for (const mine of cpp) {
    const theirs = js.find((result) => result.operation === mine.operation);
    lines.push(`  ${mine.operation.padEnd(20)} BigNumber ${mine.checksum}  break_infinity.js ${theirs.checksum}`);
  }
  return lines;
}

const heading = () => `inputs: seed ${plan.seed}, ${plan.count} pairs; ${plan.arithmeticRounds} rounds of arithmetic, ` +
  `${plan.textRounds} of text; best of ${plan.trials} trials`;

return { plan, makeInputs, runJavaScript, cppArguments, keepBest, formatTable, heading };
});
