// SPDX-License-Identifier: GPL-3.0-or-later
// The browser test's part for a teacher's own files: a reference file in
// UTF-8 (the reference tests' fixture), whose iron text is not the shipped
// one, chosen through the file chooser, used after the page loads again,
// forgotten by "Pliki wbudowane"; a file with NUL bytes refused, the files
// in use kept; and the same file as kolbex.ptc beside index.html on the
// server, used at the start and, with the network cut, from the service
// worker's copy. Each time iron's text equals alembo-replay's with the file.
'use strict';

const fs = require('fs');
const path = require('path');
const { sleep, replayShots, playScript, workerControlError } = require('./play.js');
const { serveSite } = require('./serve_site.js');

const kTeacherFile = path.join(__dirname, '..', 'reference', 'data', 'kolbex.txt');
const kFlow = path.join(__dirname, 'own_files_flow.txt');

// The line the page shows for a file: its name, size and date.
function described(name, file) {
  const d = fs.statSync(file).mtime;
  const date = `${String(d.getDate()).padStart(2, '0')}.${String(d.getMonth() + 1).padStart(2, '0')}.${d.getFullYear()}`;
  return `Teksty: własne, ${name}, ${Math.round(fs.statSync(file).size / 1024)} kB, ${date}; Pytania: wbudowane`;
}
const kBuiltIn = 'Teksty: wbudowane; Pytania: wbudowane';

// Whether the page names the files in use as WANT, once it has found them.
async function showsFiles(page, want, when) {
  let shown = '';
  try {
    await page.waitForFunction(() => document.getElementById('files').textContent !== '', { timeout: 10000 });
    shown = await page.evaluate(() => document.getElementById('files').textContent);
  } catch (error) { /* shown stays empty */ }
  if (shown === want) return true;
  console.log(`${when}: the page shows "${shown}", not "${want}"`);
  return false;
}

async function choose(page, file) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#choose')]);
  await chooser.accept([file]);
}

async function ownFilesChecks(browser, { site, replay, runDir, work, pngCompare, url, builtin, openPage, failed }) {
  const dir = path.join(work, 'own');
  replayShots(replay, runDir, kFlow, dir, { 'KOLBEX.PTC': kTeacherFile });
  const check = (right) => { if (!right) failed(); };
  const play = async (page, shots) => {
    for (let i = await playScript(page, kFlow, shots, pngCompare); i > 0; i--) failed();
  };

  // Chosen in the page, kept over a new load, then forgotten.
  const chosen = path.join(work, 'chosen', 'KOLBEX.PTC');
  fs.mkdirSync(path.dirname(chosen), { recursive: true });
  fs.copyFileSync(kTeacherFile, chosen);
  const page = await openPage(browser, url, false, failed);
  check(await showsFiles(page, kBuiltIn, 'at first'));
  await Promise.all([page.waitForNavigation({ timeout: 10000 }), choose(page, chosen)]);
  check(await showsFiles(page, described('KOLBEX.PTC', chosen), 'the file chosen'));
  await play(page, dir);

  const broken = path.join(work, 'broken', 'KX-TEST.PTC');
  fs.mkdirSync(path.dirname(broken), { recursive: true });
  fs.writeFileSync(broken, Buffer.from('Pytanie\0\0\0\x01\x02'));
  let reloaded = false;
  page.once('framenavigated', () => { reloaded = true; });
  await choose(page, broken);
  await sleep(1500);
  const said = await page.evaluate(() => document.getElementById('status').textContent);
  if (reloaded || !said.includes('KX-TEST.PTC nie jest plikiem tekstowym')) {
    console.log(`a file with NUL bytes: the page says "${said}"${reloaded ? ' and loads again' : ''}`);
    failed();
  }
  check(await showsFiles(page, described('KOLBEX.PTC', chosen), 'after the refused file'));

  await Promise.all([page.waitForNavigation({ timeout: 10000 }), page.click('#builtin')]);
  check(await showsFiles(page, kBuiltIn, 'after "Pliki wbudowane"'));
  await play(page, builtin);
  await page.close();

  // Beside index.html, in small letters, on a server of its own (another
  // origin: nothing chosen there); then with no network.
  const besideSite = path.join(work, 'site-with-own-files');
  fs.cpSync(site, besideSite, { recursive: true });
  fs.copyFileSync(kTeacherFile, path.join(besideSite, 'kolbex.ptc'));
  const server = await serveSite(besideSite);
  try {
    const besideUrl = `http://127.0.0.1:${server.address().port}/index.html`;
    const beside = await openPage(browser, besideUrl, false, failed);
    const want = described('kolbex.ptc', path.join(besideSite, 'kolbex.ptc'));
    check(await showsFiles(beside, want, 'beside the page'));
    await play(beside, dir);
    const error = await workerControlError(beside);
    if (error) {
      console.log('beside the page: ' + error);
      failed();
    }
    await beside.setOfflineMode(true);
    await beside.goto(besideUrl);
    check(await showsFiles(beside, want, 'beside the page, with no network'));
    await play(beside, dir);
    await beside.close();
  } finally {
    server.close();
  }
}

module.exports = { ownFilesChecks };
