import type { OperationDefinitionNode } from 'graphql';
import * as operations from './operations';

// The server runs an operation by the name sent, which is the name in the document's text.
test.each(Object.entries(operations))('%s is sent under its own name', (name, document) => {
  const definitions = document.definitions.filter(
    (definition): definition is OperationDefinitionNode => definition.kind === 'OperationDefinition',
  );
  expect(definitions.map((definition) => definition.name?.value)).toEqual([name]);
});
