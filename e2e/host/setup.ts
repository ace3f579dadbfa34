// Runs with every test file: a request that left the test network fails the test that caused it.
import { afterAll, afterEach, expect } from 'vitest';
import { closeTestNetwork, takeEscapes } from './testNetwork';

afterEach(() => {
  expect(takeEscapes(), 'requests that went past the test centre').toEqual([]);
});

afterAll(closeTestNetwork);
