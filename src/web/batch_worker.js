// A batch in a worker of its own: the command line's batch code on the chosen CSV file, its
// records handed back as one file, while the page stays free for the user.

import ZelmoraModule from './zelmora.js';

onmessage = async (event) => {
    const { file, csv } = event.data;
    try {
        const [M, table, input] = await Promise.all([
            ZelmoraModule({ onControlChanged: () => {} }),
            fetch('kalbor.klb').then((r) => (r.ok ? r.arrayBuffer() : null)),
            file.arrayBuffer(),
        ]);
        if (table) M.FS.writeFile('kalbor.klb', new Uint8Array(table));
        M.FS.writeFile('/batch.csv', new Uint8Array(input));
        const args = ['/batch.csv', '/batch.out'].map((path) => {
            const size = M.lengthBytesUTF8(path) + 1;
            const ptr = M._malloc(size);
            M.stringToUTF8(path, ptr, size);
            return ptr;
        });
        const error = M.UTF8ToString(M._zp_run_batch(args[0], args[1], csv ? 1 : 0));
        if (error) {
            postMessage({ error });
            return;
        }
        const output = M.FS.readFile('/batch.out');
        postMessage({ output: new Blob([output], { type: csv ? 'text/csv' : 'application/jsonl' }) });
    } catch (failure) {
        postMessage({ error: String(failure) });
    }
};
