// Reads the behaviour cases every window passes alike (tests/cases/*.tsv; the format is in its
// README.md). The folder comes from scripts/test-web; the default suits the repository.
import fs from 'node:fs';
import path from 'node:path';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../..');
const folder = process.env.VARNHOLT_CASES ?? path.join(root, 'tests/cases');

const actions = new Set(['type', 'append', 'press', 'click', 'pick', 'walk']);

// The results a recalculation can change: what "unchanged" holds still.
export const resultFields = ['txtstr', 'txtkp', 'txtspd', 'txtagl', 'txtchn', 'txtcnd', 'txtwgt',
  'lbleff', 'lblper', 'lblscore', 'Memo1', 'checked'];

// "\n" is a line break, "\\" a backslash.
const unescaped = (text) => text.replace(/\\(.)/g, (_, c) => (c === 'n' ? '\n' : c));

function readFile(file, cases) {
  const stem = path.basename(file, '.tsv');
  fs.readFileSync(file, 'utf8').split('\n').forEach((raw, index) => {
    const line = raw.replace(/\r$/, '');
    if (line === '' || line.startsWith('#')) {
      return;
    }
    const [word, ...fields] = line.split('\t').map(unescaped);
    const where = `${stem}.tsv:${index + 1}`;
    const steps = cases.at(-1)?.steps;
    if (word === 'case') {
      cases.push({ name: `${stem}: ${fields[0]}`, steps: [{ action: '', args: [], shown: {}, line: index + 1 }] });
    } else if (!steps) {
      throw new Error(`${where}: '${word}' before the first case`);
    } else if (actions.has(word)) {
      steps.push({ action: word, args: fields, shown: {}, line: index + 1 });
    } else if (word === 'show') {
      steps.at(-1).shown[fields[0]] = fields[1] ?? '';
    } else if (word === 'unchanged') {
      steps.at(-1).unchanged = true;
    } else if (word === 'error') {
      steps.at(-1).error = fields[0];
    } else {
      throw new Error(`${where}: unknown word '${word}'`);
    }
  });
}

export function readCases() {
  const files = fs.readdirSync(folder).filter((name) => name.endsWith('.tsv')).sort();
  if (files.length === 0) {
    throw new Error(`no behaviour cases in ${folder}`);
  }
  const cases = [];
  for (const file of files) {
    readFile(path.join(folder, file), cases);
  }
  return cases;
}
