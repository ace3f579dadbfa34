import en from './catalogues/en-us.json';
import kk from './catalogues/kk-mn.json';
import mn from './catalogues/mn-mn.json';

type Tree = { [name: string]: string | Tree };

function entries(tree: Tree, prefix = ''): [string, string][] {
  return Object.entries(tree).flatMap(([name, value]) =>
    typeof value === 'string' ? [[prefix + name, value] as [string, string]] : entries(value, `${prefix}${name}.`),
  );
}

/**
 * What a translation must keep from the English text: the tags in order, and every placeholder
 * exactly as written together with the tag it sits in. Plain words may move freely.
 */
function markupOf(text: string): { tags: string[]; placeholders: string[] } {
  const tags: string[] = [];
  const placeholders: string[] = [];
  const open: string[] = [];
  for (const [token, closing, tag] of text.matchAll(/<(\/?)(\w+)>|\{\{[^}]*\}\}/g)) {
    if (!tag) {
      placeholders.push(`${open.join('/')}:${token}`);
    } else if (closing) {
      tags.push(open.pop() === tag ? token : `unbalanced ${token}`);
    } else {
      open.push(tag);
      tags.push(token);
    }
  }
  if (open.length) tags.push(`unclosed <${open.join('>, <')}>`);
  return { tags, placeholders: placeholders.sort() };
}

const english = new Map(entries(en));
const translations = { 'mn-mn': new Map(entries(mn)), 'kk-mn': new Map(entries(kk)) };

test.each(Object.keys(translations) as (keyof typeof translations)[])('%s holds exactly the English keys', (code) => {
  expect([...translations[code].keys()].sort()).toEqual([...english.keys()].sort());
});

describe.each(Object.entries(translations))('%s', (_code, texts) => {
  test.each([...english])('"%s" keeps the markup of the English text and is translated', (key, englishText) => {
    const text = texts.get(key) ?? '';
    expect(markupOf(text)).toEqual(markupOf(englishText));
    expect(text).toMatch(/\p{Script=Cyrillic}/u);
  });
});

test('the English markup itself is well formed', () => {
  for (const [key, text] of english) {
    expect({ key, tags: markupOf(text).tags.filter((tag) => !/^<\/?\w+>$/.test(tag)) }).toEqual({ key, tags: [] });
  }
});
