// Runs the BigNumber comparison in node: the break_infinity.js half here, the C++ half as the
// program in argv[2]. The two sides take turns, one trial each, so that a machine whose speed
// drifts during the run slows both alike; each side keeps its best trial.
'use strict';
const { execFileSync } = require('child_process');
const Decimal = require('break_infinity.js');
const side = require('./decimal-side.js')(Decimal, () => Number(process.hrtime.bigint()) / 1e9);

function runCpp(program) {
  const lines = execFileSync(program, side.cppArguments(), { encoding: 'utf8' }).trim().split('\n');
  return lines.map((line) => JSON.parse(line));
}

if (process.argv.length !== 3) {
  console.error('usage: node compare.js PATH_TO_compare_bignumber_cpp');
  process.exit(2);
}
console.log(side.heading());
const inputs = side.makeInputs();
const cpp = new Map();
const js = new Map();
for (let trial = 0; trial < side.plan.trials; ++trial) {
  side.keepBest(cpp, runCpp(process.argv[2]));
  side.keepBest(js, side.runJavaScript(inputs));
}
for (const line of side.formatTable([...cpp.values()], [...js.values()])) console.log(line);
