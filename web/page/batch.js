// The batch mode for scripts in the page: window.zeltoBatch runs what
// "zelto --batch" runs, on the calculator already loaded, beside the
// calculator on the screen and without touching it. It waits for nothing:
// a script that calls it before the start has awaited zeltoReady is told so.
import { decoder, encoder, session, withBytes } from './shared.js';
import { download } from './boxes.js';

const toBytes = (v) => (v instanceof Uint8Array ? v
  : v instanceof ArrayBuffer ? new Uint8Array(v) : encoder.encode(String(v)));

// zeltoBatch(script, {args, clipboard, files}) gives the text that
// "zelto --batch ARGS < SCRIPT" prints, with the clipboard holding that text
// and the files (name -> content) in its working directory. Scripts and
// contents are strings (written as UTF-8) or bytes; {raw: true} gives the
// output as bytes. A file that the arguments write (--picture-out NAME) is
// offered as a download; {full: true} returns it instead, in
// {status, stdout, stderr, files: {NAME: bytes}}. Otherwise a run whose
// status is not 0 throws, with the message, the status and the output.
window.zeltoBatch = (script, options = {}) => {
  const { M } = session;
  if (!M) throw new Error('zeltoBatch: the calculator has not loaded yet (await zeltoReady)');
  const { args = [], clipboard = null, files = {}, raw = false, full = false } = options;
  if (!M._zelto_batch_begin()) throw new Error('zeltoBatch: no room for the files');
  for (const [name, content] of Object.entries(files)) {
    const ok = withBytes(encoder.encode(name),
      (namePtr) => withBytes(toBytes(content), (ptr, length) => M._zelto_batch_file(namePtr, ptr, length)));
    if (!ok) throw new Error('zeltoBatch: cannot put the file ' + name);
  }
  const argv = [].concat(args).map(String);
  const argBytes = encoder.encode(argv.map((a) => a + '\0').join(''));
  const status = withBytes(toBytes(script), (scriptPtr, scriptLength) => withBytes(argBytes,
    (argsPtr) => (clipboard === null || clipboard === undefined
      ? M._zelto_batch_run(scriptPtr, scriptLength, argsPtr, argv.length, 0, 0, 0)
      : withBytes(toBytes(clipboard),
        (ptr, length) => M._zelto_batch_run(scriptPtr, scriptLength, argsPtr, argv.length, ptr, length, 1)))));
  const ptr = M._zelto_batch_output();
  const bytes = M.HEAPU8.slice(ptr, ptr + M._zelto_batch_output_length());
  const stdout = raw ? bytes : decoder.decode(bytes);
  const stderr = M.UTF8ToString(M._zelto_batch_errors());
  const written = {};
  for (let i = 0; i < M._zelto_batch_written_count(); ++i) {
    const at = M._zelto_batch_written_data(i);
    written[M.UTF8ToString(M._zelto_batch_written_name(i))] =
      M.HEAPU8.slice(at, at + M._zelto_batch_written_length(i));
  }
  if (full) return { status, stdout, stderr, files: written };
  for (const [name, data] of Object.entries(written)) {
    download(name, new Blob([data], { type: name.endsWith('.png') ? 'image/png' : 'application/octet-stream' }));
  }
  if (status !== 0) {
    const error = new Error(stderr);
    error.status = status;
    error.output = stdout;
    throw error;
  }
  return stdout;
};
