// The opening of screens as a child meets it, in the test build's web view: a button pressed (its
// click) until the screen it opens is drawn (its address, its content, two frames painted). Each
// round starts the program afresh on a stored state (a student kept on the device, a signed-in
// teacher, a signed-in graduate) and opens every screen twice where it can: the first opening
// reads the screen's code unless it was read ahead, the next finds it in. Each start is worked
// twice: pressing a second after the screen before was drawn, as a child who reads it does, and
// pressing at once, before the application can read anything ahead. With BENCH_BEFORE (an earlier
// test build) the same rounds run in turns with it, for the openings both have.
//   node bench/openings/run.mjs [rounds=5]   (needs DISPLAY and build/host-test)
// BENCH_FLOWS=teacher,graduate runs those starts only.
import { readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { join, resolve } from 'node:path';
import { launch, makeHome, sleep } from '../webdriver_host.mjs';

const root = resolve(import.meta.dirname, '../..');
const en = JSON.parse(readFileSync(join(root, 'app/i18n/catalogues/en-us.json'), 'utf8'));
const PAGE_SCRIPT = readFileSync(join(import.meta.dirname, 'page.js'), 'utf8');
const builds = {
  host: process.env.BENCH_HOST ?? join(root, 'build/host-test/zintaro-math'),
  ...(process.env.BENCH_BEFORE ? { before: process.env.BENCH_BEFORE } : {}),
};
const rounds = Number(process.argv[2] ?? 5);
const FIRST_OPENING_MS = 100;
const FRAME_MS = 1000 / 60;
// How long after the screen before is drawn each button is pressed.
const PACES = { 'after 1 s': 1000, 'at once': 0 };

// ---- What the program starts with -------------------------------------------------------------

const child = { id: 'bench-1', code: '123456', firstName: 'Demo', lastName: 'Child', fullName: 'Demo Child', character: 0, loggedIn: false };
const general = (mode) => ({ exercise: null, program: null, sound: false, language: 'en-us', mode });
const STATES = {
  student: {
    general: general('student'),
    user: { id: '1', fullName: '', code: '', loggedIn: false },
    students: [child],
  },
  teacher: { general: general('teacher'), user: { id: 't-1', fullName: 'Bench Teacher', code: '', loggedIn: true } },
  graduate: {
    general: general('graduated'),
    user: { id: 'g-1', fullName: 'Bench Graduate', code: '', email: 'bench@example.org', loggedIn: true },
  },
};

function storageOf(state) {
  const persisted = Object.fromEntries(Object.entries(state).map(([name, slice]) => [name, JSON.stringify(slice)]));
  persisted._persist = JSON.stringify({ version: 4, rehydrated: true });
  return {
    'persist:zintaro-math': JSON.stringify(persisted),
    language: 'en-us',
    studentTokens: JSON.stringify({ [child.id]: { accessToken: 'bench-access', refreshToken: 'bench-refresh' } }),
    refreshToken: 'bench-refresh',
  };
}

// ---- The centre's stand-in: every request answered at once, so no screen waits on a network -----

function startCentre() {
  const server = createServer((request, response) => {
    const origin = request.headers.origin ?? '*';
    response.setHeader('Access-Control-Allow-Origin', origin);
    if (request.method === 'OPTIONS') {
      response.setHeader('Access-Control-Allow-Methods', 'GET, POST, OPTIONS');
      response.setHeader('Access-Control-Allow-Headers', request.headers['access-control-request-headers'] ?? '*');
      response.writeHead(204).end();
      return;
    }
    request.resume();
    request.on('end', () => {
      response.writeHead(200, { 'content-type': 'application/json' });
      response.end(JSON.stringify({ data: { softwareUserVerifyAccessToken: true, userVerifyAccessToken: true } }));
    });
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}

// ---- The rounds --------------------------------------------------------------------------------

const programCard = (key) => ({ name: en.exercise[key] });
const PLAYERS = [
  ['addition', 'flash player'],
  ['finger', 'finger player'],
  ['multiplicationAndDivision', 'column player'],
  ['add10DigitNumber', 'column player, adding'],
  ['humanCalendar', 'calendar player'],
];

/** The presses of one start: [screen, button, path, kind] with kind 'first' or 'again'. */
function studentPresses() {
  const steps = [
    ['students', { name: en.student }, '/students'],
    ['add student', { name: en.addStudent }, '/students/add'],
    ['back', null, '/students'],
    ['programs', { name: child.fullName }, '/programs'],
    ['program settings', programCard('addition'), '/exercise/settings'],
    ['exercise: flash player', { name: en.settings.start }, '/exercise'],
    ['back', null, '/exercise/settings'],
    ['exercise: flash player', { name: en.settings.start }, '/exercise'],
    ['back', null, '/exercise/settings'],
    ['back', null, '/programs'],
    ['program settings', programCard('addition'), '/exercise/settings'],
    ['back', null, '/programs'],
  ];
  for (const [program, player] of PLAYERS.slice(1)) {
    steps.push(['program settings', programCard(program), '/exercise/settings']);
    steps.push([`exercise: ${player}`, { name: en.settings.start }, '/exercise']);
    steps.push(['back', null, '/exercise/settings'], ['back', null, '/programs']);
  }
  steps.push(
    ['profile', { name: child.firstName, startsWith: true }, '/profile'],
    ['contact', { name: en.contact.contact }, '/contact'],
    ['back', null, '/profile'],
    // Last: the earlier build has no practice history, and a missing button ends its flow.
    ['practice history', { name: en.history.title }, '/history'],
  );
  return steps;
}

const FLOWS = {
  student: { start: '/', presses: studentPresses() },
  teacher: {
    start: '/programs',
    presses: [
      ['program settings', programCard('addition'), '/exercise/settings'],
      ['worksheets', { name: en.settings.exam }, '/teacher/exam'],
    ],
  },
  graduate: {
    start: '/programs',
    presses: [
      ['profile', { name: 'Bench', startsWith: true }, '/profile'],
      ['help', { name: en.help.help }, '/graduated/help'],
    ],
  },
};

/** A home whose stored state is `state`: a first start stores it, and closes as a user would. */
async function preparedHome(executable, state, proxy) {
  const home = makeHome('zintaro-openings-');
  const first = await launch(executable, { home, proxy });
  await first.driver.executeScript(
    'for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, value)',
    storageOf(state),
  );
  await first.close();
  return home;
}

/** One start of `executable` on `flow`: the ms of each press, in order; missing buttons end it. */
async function runFlow(build, name, proxy, pause) {
  const executable = builds[build];
  const home = await preparedHome(executable, STATES[name], proxy);
  const run = await launch(executable, { home, proxy });
  const opened = [];
  try {
    const { driver } = run;
    await driver.executeScript(PAGE_SCRIPT);
    const call = (method, ...args) =>
      driver.executeAsyncScript(
        `const done = arguments[arguments.length - 1];
         window.openingBench[arguments[0]](...Array.from(arguments).slice(1, -1)).then(done, (e) => done({ error: String(e) }));`,
        method,
        ...args,
      );
    const ready = await call('started', FLOWS[name].start);
    if (ready.error) throw new Error(ready.error);
    const seen = new Set();
    for (const [screen, button, path] of FLOWS[name].presses) {
      if (button) await sleep(pause);
      const result = button ? await call('open', button, path) : await call('back', path);
      if (result.error) {
        console.error(`  ${build}, ${name}: ${result.error}; the flow ends here`);
        break;
      }
      if (!button) continue;
      opened.push({ screen, kind: seen.has(screen) ? 'again' : 'first', ...result });
      seen.add(screen);
    }
  } finally {
    await run.stop();
    rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  }
  return opened;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const flows = process.env.BENCH_FLOWS?.split(',') ?? Object.keys(FLOWS);
for (const flow of flows) {
  if (!FLOWS[flow]) throw new Error(`no start named ${flow}: ${Object.keys(FLOWS).join(', ')}`);
}
const centre = await startCentre();
const proxy = `http://127.0.0.1:${centre.address().port}`;
// samples[column][`${screen} (${kind})`]: the ms of each round, a column for each build and pace;
// blanks[column]: the screens that showed nothing while they opened.
const columns = Object.keys(builds).flatMap((build) => Object.keys(PACES).map((pace) => `${build}, ${pace}`));
const samples = Object.fromEntries(columns.map((column) => [column, {}]));
const blanks = Object.fromEntries(columns.map((column) => [column, new Set()]));
try {
  for (let round = 0; round < rounds; round++) {
    const order = Object.keys(builds);
    if (round % 2) order.reverse();
    for (const build of order) {
      for (const [pace, pause] of Object.entries(PACES)) {
        const column = `${build}, ${pace}`;
        for (const flow of flows) {
          for (const { screen, kind, drawnMs, blank } of await runFlow(build, flow, proxy, pause)) {
            (samples[column][`${screen} (${kind})`] ??= []).push(drawnMs);
            if (blank) blanks[column].add(screen);
          }
        }
      }
    }
    console.error(`round ${round + 1} of ${rounds} done`);
  }
} finally {
  centre.close();
}

const pad = (value, width = 18) => String(value).padStart(width);
const fixed = (value) => (value === undefined ? '-' : value.toFixed(0));
const medianAt = (column, key) => samples[column][key] && median(samples[column][key]);
console.log('\nScreens opened by a press until drawn (two frames painted), median ms of the rounds:');
console.log(`${'screen (opening)'.padEnd(40)}${columns.map((column) => pad(column)).join('')}`);
for (const key of Object.keys(samples['host, after 1 s'])) {
  console.log(`${key.padEnd(40)}${columns.map((column) => pad(fixed(medianAt(column, key)))).join('')}`);
}
for (const column of columns) {
  console.log(`${column}: screens that showed nothing while they opened: ${[...blanks[column]].join(', ') || 'none'}`);
}

const verdict = (met) => (met ? 'yes' : 'NO');
const line = (target, measured, met) => console.log(`${target.padEnd(76)}${measured.padEnd(12)}${verdict(met)}`);
console.log(`\n${'target (pressed a second after the screen before was drawn)'.padEnd(76)}${'measured'.padEnd(12)}met`);
for (const key of Object.keys(samples['host, after 1 s']).filter((key) => key.endsWith('(first)'))) {
  const ms = medianAt('host, after 1 s', key);
  const atOnce = medianAt('host, at once', key);
  line(
    `first opening of ${key.replace(' (first)', '')} <= ${FIRST_OPENING_MS} ms (at once: ${fixed(atOnce)} ms)`,
    `${fixed(ms)} ms`,
    ms <= FIRST_OPENING_MS,
  );
}
if (builds.before) {
  for (const key of ['program settings (again)', 'exercise: flash player (again)']) {
    const now = medianAt('host, after 1 s', key);
    const earlier = medianAt('before, after 1 s', key);
    line(
      `${key.replace(' (again)', '')}, code in: within a frame of the earlier build (${fixed(earlier)} ms)`,
      `${fixed(now)} ms`,
      now <= earlier + FRAME_MS,
    );
  }
} else {
  console.log('(the openings with the code in are compared with an earlier build given as BENCH_BEFORE)');
}
console.log(`load average ${readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ')}`);
