// The break_infinity.js half of the BigNumber comparison, and the report of both halves.
// It draws the same seeded inputs as compare.cpp and runs the same operation counts. The two
// sides take turns, one trial each (the C++ half is the program in argv[2]), so that a machine
// whose speed drifts during the run slows both alike; each side keeps its best trial.
'use strict';
const { execFileSync } = require('child_process');
const Decimal = require('break_infinity.js');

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
  const start = process.hrtime.bigint();
  runRounds(rounds);
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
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

function runCpp(program) {
  const args = [plan.seed, plan.count, plan.arithmeticRounds, plan.textRounds].map(String);
  const lines = execFileSync(program, args, { encoding: 'utf8' }).trim().split('\n');
  return lines.map((line) => JSON.parse(line));
}

// Keeps, per operation, the fastest of the trials seen so far.
function keepBest(best, results) {
  for (const result of results) {
    const kept = best.get(result.operation);
    if (!kept || result.seconds < kept.seconds) best.set(result.operation, result);
  }
}

function printTable(cpp, js) {
  const rate = (result) => result.operations / result.seconds;
  const format = (n) => Math.round(n).toLocaleString('en-US');
  const rows = [['operation', 'BigNumber ops/s', 'break_infinity.js ops/s', 'ratio', 'target', '']];
  for (const mine of cpp) {
    const theirs = js.find((result) => result.operation === mine.operation);
    const ratio = rate(mine) / rate(theirs);
    const target = targets[mine.operation];
    rows.push([mine.operation, format(rate(mine)), format(rate(theirs)), ratio.toFixed(1) + 'x', target + 'x',
               ratio >= target ? 'ok' : 'BELOW TARGET']);
  }
  const widths = rows[0].map((_, column) => Math.max(...rows.map((row) => row[column].length)));
  for (const row of rows) console.log(row.map((cell, column) => cell.padEnd(widths[column])).join('  ').trimEnd());
  console.log('\nchecksums (each side consumes its own results; the formats differ):');
  for (const mine of cpp) {
    const theirs = js.find((result) => result.operation === mine.operation);
    console.log(`  ${mine.operation.padEnd(20)} BigNumber ${mine.checksum}  break_infinity.js ${theirs.checksum}`);
  }
}

if (process.argv.length !== 3) {
  console.error('usage: node compare.js PATH_TO_compare_bignumber_cpp');
  process.exit(2);
}
console.log(`inputs: seed ${plan.seed}, ${plan.count} pairs; ${plan.arithmeticRounds} rounds of arithmetic, ` +
            `${plan.textRounds} of text; best of ${plan.trials} trials`);
const inputs = makeInputs();
const cpp = new Map();
const js = new Map();
for (let trial = 0; trial < plan.trials; ++trial) {
  keepBest(cpp, runCpp(process.argv[2]));
  keepBest(js, runJavaScript(inputs));
}
printTable([...cpp.values()], [...js.values()]);
