// Build steps of the application's own, shared by its Vite configuration and the benchmarks that
// bundle parts of it.
import { gzipSync } from 'node:zlib';
import { parse } from 'graphql';
import { build, type Plugin } from 'vite';

const PACKED_WORKER = '?packed-worker';

/**
 * `import source from './entry?packed-worker'` gives the entry bundled as one ES module, minified,
 * gzip-compressed and Base64-encoded: a worker that rides in the application's one script costs the
 * page a quarter of its bytes to parse at start-up.
 */
export function packedWorker(): Plugin {
  return {
    name: 'packed-worker',
    enforce: 'pre',
    async resolveId(source, importer) {
      if (!source.endsWith(PACKED_WORKER)) return null;
      const entry = await this.resolve(source.slice(0, -PACKED_WORKER.length), importer, { skipSelf: true });
      return entry && entry.id + PACKED_WORKER;
    },
    async load(id) {
      if (!id.endsWith(PACKED_WORKER)) return null;
      const result = await build({
        configFile: false,
        logLevel: 'warn',
        build: {
          write: false,
          minify: true,
          rolldownOptions: { input: id.slice(0, -PACKED_WORKER.length), output: { format: 'es', codeSplitting: false } },
        },
      });
      const [output] = Array.isArray(result) ? result : [result];
      if (!('output' in output)) throw new Error(`packed worker ${id}: the build gave no output`);
      const chunks = output.output.filter((file) => file.type === 'chunk');
      if (chunks.length !== 1) throw new Error(`packed worker ${id}: ${chunks.length} chunks, one expected`);
      for (const file of chunks[0].moduleIds) this.addWatchFile(file);
      return `export default ${JSON.stringify(gzipSync(chunks[0].code, { level: 9 }).toString('base64'))};`;
    },
  };
}

/**
 * The application's GraphQL documents (gql`...` without substitutions) are parsed here rather than
 * at every start: each becomes its syntax tree as JSON, so the page neither parses the documents
 * nor carries the GraphQL parser.
 */
export function parsedGraphqlDocuments(): Plugin {
  return {
    name: 'parsed-graphql-documents',
    transform(code, id) {
      if (id.includes('/node_modules/') || !/\.tsx?$/.test(id) || !code.includes('gql`')) return null;
      const parsed = code.replace(/\bgql`((?:[^`\\$]|\$(?!\{))*)`/g, (_, document: string) => {
        const tree = JSON.stringify(parse(document, { noLocation: true }));
        return `JSON.parse(${JSON.stringify(tree)})`;
      });
      return { code: parsed, map: null };
    },
  };
}
