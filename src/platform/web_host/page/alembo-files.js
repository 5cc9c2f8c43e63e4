// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's own texts (KOLBEX.PTC) and questions (KX-TEST.PTC) in place
// of the shipped ones: files chosen on the page ("Własne pliki…" or dropped
// onto it), kept in the browser (IndexedDB) until "Pliki wbudowane"; else
// files of those names, in capitals or in small letters, beside the page
// on its server. The program reads them by its own rules (Mazovia, or
// UTF-8 converted). Nothing is sent anywhere.
'use strict';

const kOwnFiles = [{ name: 'KOLBEX.PTC', label: 'Teksty' }, { name: 'KX-TEST.PTC', label: 'Pytania' }];
const kLargestFile = 16 * 1024 * 1024;
const kTextCheckBytes = 4096;

// Why a file cannot be the program's text, or null when it can.
function notText(name, size, bytes) {
  if (size > kLargestFile) return `Plik ${name} jest za duży (ponad 16 MB).`;
  if (bytes && bytes.subarray(0, kTextCheckBytes).includes(0)) return `Plik ${name} nie jest plikiem tekstowym.`;
  return null;
}

// One request on the store of chosen files, keyed by the file's DOS name;
// resolves to its result once the transaction is done.
function fileStore(mode, act) {
  return new Promise((resolve, reject) => {
    const opening = indexedDB.open('alembo', 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore('files');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const db = opening.result;
      const transaction = db.transaction('files', mode);
      const request = act(transaction.objectStore('files'));
      transaction.oncomplete = () => { db.close(); resolve(request.result); };
      transaction.onerror = transaction.onabort = () => { db.close(); reject(transaction.error); };
    };
  });
}

// A file of the page's server beside index.html, or null where there is
// none (or it cannot be fetched, as from a page opened as a file).
async function besideFile(name) {
  for (const asked of [name, name.toLowerCase()]) {
    try {
      const response = await fetch(asked, { cache: 'no-cache' });
      if (!response.ok) continue;
      const modified = Date.parse(response.headers.get('Last-Modified') ?? '');
      return { name: asked, bytes: new Uint8Array(await response.arrayBuffer()), modified };
    } catch (error) { /* no server, or no network and nothing kept */ }
  }
  return null;
}

// The files to use, by DOS name, each { name, bytes, modified, chosen };
// problems found on the way go to say().
async function findOwnFiles(say) {
  let chosen = [];
  try {
    chosen = await fileStore('readonly', (store) => store.getAll());
  } catch (error) {
    say('Ta przeglądarka nie przechowuje wybranych plików.');
  }
  // The two at once: the program's start waits for them.
  const found = {};
  await Promise.all(kOwnFiles.map(async ({ name }) => {
    const kept = chosen.find((file) => file.key === name);
    if (kept) {
      found[name] = { ...kept, chosen: true };
      return;
    }
    const beside = await besideFile(name);
    const why = beside && notText(beside.name, beside.bytes.length, beside.bytes);
    if (why) say(`${why} Program używa pliku wbudowanego.`);
    else if (beside) found[name] = { ...beside, chosen: false };
  }));
  return found;
}

// "Teksty: własne, KOLBEX.PTC, 12 kB, 20.12.2026; Pytania: wbudowane".
function describeOwnFiles(found) {
  const date = (ms) => {
    const d = new Date(ms);
    return `${String(d.getDate()).padStart(2, '0')}.${String(d.getMonth() + 1).padStart(2, '0')}.${d.getFullYear()}`;
  };
  return kOwnFiles.map(({ name, label }) => {
    const file = found[name];
    if (!file) return `${label}: wbudowane`;
    const parts = [`${label}: własne`, file.name, `${Math.max(1, Math.round(file.bytes.length / 1024))} kB`];
    if (Number.isFinite(file.modified)) parts.push(date(file.modified));
    return parts.join(', ');
  }).join('; ');
}

// Keeps the files chosen (a FileList) for every start, if each is one of
// the two and a text file; resolves to true when kept, or to the reason why
// not, and then the files in use stay.
async function keepChosenFiles(list) {
  const records = [];
  for (const file of list) {
    const own = kOwnFiles.find(({ name }) => name === file.name.toUpperCase());
    if (!own) return `Plik ${file.name} nie jest ani KOLBEX.PTC (teksty), ani KX-TEST.PTC (pytania).`;
    const tooLarge = notText(file.name, file.size, null);
    if (tooLarge) return tooLarge;
    const bytes = new Uint8Array(await file.arrayBuffer());
    const why = notText(file.name, bytes.length, bytes);
    if (why) return why;
    records.push({ key: own.name, name: file.name, bytes, modified: file.lastModified });
  }
  if (records.length === 0) return 'Nie wybrano pliku.';
  try {
    await fileStore('readwrite', (store) => {
      let last;
      for (const record of records) last = store.put(record, record.key);
      return last;
    });
  } catch (error) {
    return 'Ta przeglądarka nie przechowuje wybranych plików.';
  }
  return true;
}

function forgetChosenFiles() { return fileStore('readwrite', (store) => store.clear()); }
