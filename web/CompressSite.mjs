// node CompressSite.mjs SITE: writes FILE.br and FILE.gz beside every file of SITE, for hosts
// that send a file's compressed copy to a browser that accepts it, where the copy is smaller (not
// for PNG images, already compressed, nor for a few bytes of settings). Both encoders run at
// their highest level, and the output depends on the input alone (gzip's header carries no date),
// so a rebuild gives the same bytes.
import { readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const kSkipped = new Set(['.png', '.br', '.gz']);

function* siteFiles(folder) {
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) yield* siteFiles(file);
    else if (entry.isFile()) yield file;
  }
}

const site = process.argv[2];
for (const file of siteFiles(site)) {
  const extension = path.extname(file);
  if (extension === '.br' || extension === '.gz') {
    // A sibling whose file is gone (renamed or dropped) would be served for nothing.
    try { readFileSync(file.slice(0, -extension.length)); } catch { rmSync(file); }
    continue;
  }
  if (kSkipped.has(extension)) continue;
  const bytes = readFileSync(file);
  writeSmaller(`${file}.br`, bytes, brotliCompressSync(bytes, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
      [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  }));
  writeSmaller(`${file}.gz`, bytes, gzipSync(bytes, { level: 9 }));
}

function writeSmaller(copy, bytes, compressed) {
  if (compressed.length < bytes.length) writeFileSync(copy, compressed);
  else rmSync(copy, { force: true });
}
