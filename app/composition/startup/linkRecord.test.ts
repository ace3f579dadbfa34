import { describe, expect, it } from 'vitest';
import { linkRecord } from './linkRecord';

describe('the record of a link', () => {
  it.each([
    ['id and a percent-escaped name', 'com.zintaro.math://?id=7&fullName=A%20B', { id: '7', fullName: 'A B' }],
    ['no question mark', 'com.zintaro.math://id=7&refreshToken=r.t', { id: '7', refreshToken: 'r.t' }],
    ['a plus as a space', 'com.zintaro.math://?fullName=Bat+Erdene', { fullName: 'Bat Erdene' }],
    ['a repeated name keeps the last', 'com.zintaro.math://?id=1&id=2&id=3', { id: '3' }],
    ['a pair without "="', 'com.zintaro.math://?id&email=a%40b.mn', { id: '', email: 'a@b.mn' }],
    ['Cyrillic, escaped', 'com.zintaro.math://?fullName=%D0%91%D0%BE%D0%BB%D0%B4', { fullName: 'Болд' }],
    ['an escaped "&" and "="', 'com.zintaro.math://?avatar=a%26b%3Dc', { avatar: 'a&b=c' }],
    ['nothing after the scheme', 'com.zintaro.math://', {}],
    ['text before the scheme', 'open com.zintaro.math://?id=7', { id: '7' }],
    ['a second scheme text ends the query', 'com.zintaro.math://?id=7com.zintaro.math://?id=8', { id: '7' }],
    ['no scheme text at all', '?id=7', {}],
    ['a bad escape stays as it is', 'com.zintaro.math://?fullName=100%', { fullName: '100%' }],
  ])('%s', (_, link, record) => {
    expect(linkRecord(link)).toEqual(record);
  });

  it('takes a name such as "__proto__" as a plain member', () => {
    const record = linkRecord('com.zintaro.math://?__proto__=x&id=7');
    expect(Object.getPrototypeOf(record)).toBe(Object.prototype);
    expect(record).toEqual(Object.fromEntries([['__proto__', 'x'], ['id', '7']]));
  });
});
