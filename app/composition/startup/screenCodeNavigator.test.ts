import type { Navigator } from 'react-router-dom';
import { screenCodeNavigator } from './screenCodeNavigator';

function recordingNavigator() {
  const moves: string[] = [];
  const navigator: Navigator = {
    createHref: (to) => String(to),
    push: (to) => moves.push(`push ${typeof to === 'string' ? to : to.pathname}`),
    replace: (to) => moves.push(`replace ${typeof to === 'string' ? to : to.pathname}`),
    go: (delta) => moves.push(`go ${delta}`),
  };
  return { navigator, moves };
}

/** Paths under "/slow" wait for code the test releases; every other path is ready. */
function setUp() {
  const { navigator, moves } = recordingNavigator();
  let release = () => {};
  const code = new Promise<void>((done) => (release = done));
  const asked: string[] = [];
  const waiting = screenCodeNavigator(navigator, (pathname) => {
    asked.push(pathname);
    return pathname.startsWith('/slow') ? code : null;
  });
  const released = async () => {
    release();
    await code;
  };
  return { waiting, moves, asked, released };
}

test('a navigation to ready screens goes at once; one to screens still to be read goes once they are', async () => {
  const { waiting, moves, asked, released } = setUp();
  waiting.push('/ready');
  waiting.replace({ pathname: '/slow/screen', search: '?a=1' });
  expect(moves).toEqual(['push /ready']);
  await released();
  expect(moves).toEqual(['push /ready', 'replace /slow/screen']);
  expect(asked).toEqual(['/ready', '/slow/screen']);
});

test.each([
  { later: 'another navigation', step: (n: Navigator) => n.push('/ready'), moves: ['push /ready'] },
  { later: 'a step back', step: (n: Navigator) => n.go(-1), moves: ['go -1'] },
])('$later drops a navigation still waiting', async ({ step, moves: expected }) => {
  const { waiting, moves, released } = setUp();
  waiting.push('/slow/screen');
  step(waiting);
  await released();
  expect(moves).toEqual(expected);
});

test('of two navigations waiting, only the latest is carried out', async () => {
  const { waiting, moves, released } = setUp();
  waiting.push('/slow/one');
  waiting.push('/slow/two');
  await released();
  expect(moves).toEqual(['push /slow/two']);
});

test("the history's other members are read through", () => {
  const { navigator } = recordingNavigator();
  expect(screenCodeNavigator(navigator, () => null).createHref('/x')).toBe('/x');
});
