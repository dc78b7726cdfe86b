// The web build in headless Chromium, as a player meets it: the first frame (against the
// desktop's picture of the same scene), touches, full screen, a gift code that pays once, the
// network's failures in the desktop's words, the autoplay for a few quests, a hidden page that
// saves, a reload that goes on from the saved quest, a start without the network, the
// loading bar over the whole download, and the browser's own keys left to it.
// Usage: node --experimental-websocket browser_test.mjs PAGE_URL GIFT_URL REFERENCE_PNG OUT_DIR
import {readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {launch, sleep} from './cdp.mjs';
import {comparePictures, decodePng} from './png.mjs';

const [pageUrl, giftUrl, referencePng, outDir] = process.argv.slice(2);
const kGiftService = 'https://gifts.town.invalid/redeem';
// Points of the 1920x1080 screen (y down): the menu's gift button where the menu's content
// puts it (y up), and the phone's and the gift window's buttons, which the desktop's tests
// check against the game's own layout.
const kMenu = JSON.parse(readFileSync(new URL('../../content/scenes/menu.json', import.meta.url)));
const kGiftButton = [kMenu.objects.giftButton.position[0], 1080 - kMenu.objects.giftButton.position[1]];
const kPoints = JSON.parse(readFileSync(new URL('gift_points.json', import.meta.url)));
const kKeys = Object.fromEntries(Object.entries(kPoints.phone)
  .filter(([name]) => name.startsWith('key')).map(([name, at]) => [name.slice(3), at]));
const kDial = kPoints.phone.phoneDial;
const kReset = kPoints.phone.phoneReset;
const kCloseGifts = kPoints.window.giftsClose;
const kCollect = kPoints.card.giftCollect;
// A person sees no difference below these: the stars twinkle, the fonts' edges are smoothed
// by another renderer.
const kMeanDifference = 6;
const kDifferingShare = 0.02;

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failures++;
}

async function firstFrame(page, what) {
  const line = await page.waitFor(/^town: first frame after \d+ ms/, 90);
  console.log(`${what}: ${line.slice('town: '.length)}`);
}

// The desktop's picture is the menu after the logo, once it stands still. A loaded machine
// draws the page's frames slower, so its game time lags: the page is looked at until it shows
// the same, for up to a minute.
async function menuLooksAsOnTheDesktop(page) {
  const reference = decodePng(readFileSync(referencePng));
  let shot, difference;
  for (let tries = 0; tries < 60; ++tries) {
    await sleep(1000);
    shot = await page.screenshot();
    difference = comparePictures(decodePng(shot), reference);
    if (difference.mean <= kMeanDifference && difference.differing <= kDifferingShare) break;
  }
  writeFileSync(join(outDir, 'menu-web.png'), shot);
  const {mean, differing} = difference;
  check(mean <= kMeanDifference && differing <= kDifferingShare,
    `the menu as on the desktop (mean difference ${mean.toFixed(2)} of 255, ` +
    `${(100 * differing).toFixed(2)} % of the pixels plainly different)`);
}

// The game keeps the keys it plays with; the browser keeps its own.
async function keysReachTheBrowser(page) {
  const cases = [['F5', {code: 'F5', key: 'F5'}, false],
    ['Ctrl+R', {code: 'KeyR', key: 'r', ctrlKey: true}, false],
    ['the left arrow', {code: 'ArrowLeft', key: 'ArrowLeft'}, true]];
  for (const [what, key, game] of cases) {
    const taken = await page.evaluate(`(() => {
      const e = new KeyboardEvent('keydown', {...${JSON.stringify(key)}, bubbles: true, cancelable: true});
      document.body.dispatchEvent(e);
      return e.defaultPrevented; })()`);
    check(taken === game, `${what} goes to the ${game ? 'game' : 'browser'}`);
  }
}

async function tap([x, y]) {
  await globalThis.page.touch(x, y);
  await sleep(300);
}

async function dial(code) {
  for (const key of code) await tap(kKeys[key]);
  await tap(kDial);
}

// How the gift service's requests are answered: by the project's service on loopback, unless
// a case below answers them itself.
let answer = null;
let requests = 0;

// The player's taps are touches, as on a phone.
async function giftPaysOnce(page) {
  await page.send('Fetch.enable', {patterns: [{urlPattern: kGiftService + '*'}]});
  page.on('Fetch.requestPaused', ({requestId}) => {
    requests++;
    if (answer) answer(requestId);
    else page.send('Fetch.continueRequest', {requestId, url: giftUrl});
  });
  await page.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 1});
  await tap(kGiftButton);
  check(await page.evaluate('document.fullscreenElement !== null'),
    'a tap plays in full screen');
  await sleep(700);
  const from = page.lines.length;
  await dial('*1402#');
  await sleep(2500);
  writeFileSync(join(outDir, 'gift-web.png'), await page.screenshot());
  await tap(kCollect);
  const paid = await page.waitFor(/InFetch -1 500/, 20, from).catch(() => null);
  check(paid !== null, 'a gift code pays its coins');
  const again = page.lines.length;
  await sleep(1000);
  await tap(kReset);
  await dial('*1402#');
  await sleep(2500);
  writeFileSync(join(outDir, 'gift-again-web.png'), await page.screenshot());
  const later = page.lines.slice(again);
  check(requests === 2 && !later.some((l) => /InFetch|gift request failed/.test(l)),
    `the same code pays only once (${requests} requests; the second answered with no gifts)`);
}

// The browser's fetch fails as the desktop's client does, in the words the game tells apart.
async function failuresReadAsOnTheDesktop(page) {
  const origin = new URL(pageUrl).origin;
  const reply = (requestId, responseCode, bytes) => page.send('Fetch.fulfillRequest', {
    requestId, responseCode,
    responseHeaders: [{name: 'Access-Control-Allow-Origin', value: origin}],
    body: Buffer.alloc(bytes, 'x').toString('base64')});
  const cases = [
    ['a missing page', (id) => reply(id, 404, 10), /HTTP 404 not found/],
    ['a reply over the size cap', (id) => reply(id, 200, 70000),
      /the reply is larger than 65536 bytes/],
    ['a refused connection',
      (id) => page.send('Fetch.failRequest', {requestId: id, errorReason: 'ConnectionRefused'}),
      /Couldn't connect to server/],
    ['a server that never answers', () => {}, /Timeout was reached/],
  ];
  await tap(kCloseGifts);
  for (const [what, respond, expected] of cases) {
    answer = respond;
    const from = page.lines.length;
    await tap(kReset);
    await dial('*1#');
    const asked = requests;
    const line = await page.waitFor(/The gift request failed/, 30, from).catch(() => '(none)');
    check(expected.test(line), `${what}: ${line.replace(/^.*failed: /, '')}`);
    if (!expected.test(line)) {
      writeFileSync(join(outDir, `failure-${what.replaceAll(' ', '-')}.png`), await page.screenshot());
      console.log(`  (${requests} requests so far, ${asked} when dialled)`);
    }
    await tap(kCloseGifts);
  }
  answer = null;
}

async function autoplayGoesOnAfterReload(page) {
  await page.navigate(pageUrl + '?autoplay&speed=8');
  await firstFrame(page, 'autoplay');
  const coins = await page.waitFor(/^\s*coins: \d+/, 300);
  check(/coins: 1500/.test(coins), `the gift's coins were kept (${coins.trim()})`);
  await page.waitFor(/^== quest 3:/, 600);
  // Hidden, as when the player switches to another app: the game saves and stops playing.
  await page.evaluate(`Object.defineProperty(document, 'visibilityState',
      {value: 'hidden', configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
    new Promise((done) => { const t = setInterval(() => {
      if (Module.townSaveSettled()) { clearInterval(t); done(); } }, 100); })`);
  const reached = page.lines.filter((line) => /^== quest \d+:/.test(line)).pop();
  console.log(`autoplay: hidden at "${reached}"`);
  page.lines = [];
  await page.send('Page.reload');
  const resumed = await page.waitFor(/^== quest \d+:/, 120);
  check(resumed === reached, `after a reload the autoplay goes on at the saved quest (${resumed})`);
}

async function startsOffline(page) {
  await page.evaluate('navigator.serviceWorker.ready.then(() => true)');
  await page.send('Network.enable');
  await page.send('Network.emulateNetworkConditions',
    {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
  page.lines = [];
  await page.send('Page.reload');
  await firstFrame(page, 'offline');
  check(true, 'the page starts again without the network');
}

// One bar covers the whole download: with the content held back, it stands at the wasm's
// share, more than nothing and far from full.
async function loadingBarCoversTheWasm(browser) {
  const page = await browser.newPage({fresh: true});
  await page.send('Fetch.enable', {patterns: [{urlPattern: '*/index.data*'}]});
  let held = null;
  page.on('Fetch.requestPaused', ({requestId}) => { held = requestId; });
  await page.navigate(pageUrl);
  const bar = () => page.evaluate(
    "parseFloat(document.getElementById('fill')?.style.width || '0')");
  let width = 0;
  for (let still = 0, tries = 0; still < 5 && tries < 300; ++tries) {
    await sleep(200);
    const now = await bar();
    still = held && now > 0 && now === width ? still + 1 : 0;
    width = now;
  }
  check(held && width > 0 && width < 50,
    `the loading bar shows the wasm's download while the content waits (${width} %)`);
  if (held) await page.send('Fetch.continueRequest', {requestId: held});
  await firstFrame(page, 'the content let through');
  await page.closeContext();
}

const browser = await launch();
try {
  const page = await browser.newPage();
  globalThis.page = page;
  await page.send('Emulation.setDeviceMetricsOverride',
    {width: 1920, height: 1080, deviceScaleFactor: 1, mobile: false});
  await page.navigate(pageUrl + '?verbose');
  await firstFrame(page, 'first visit');
  await menuLooksAsOnTheDesktop(page);
  await keysReachTheBrowser(page);
  await giftPaysOnce(page);
  await failuresReadAsOnTheDesktop(page);
  await autoplayGoesOnAfterReload(page);
  await startsOffline(page);
  await loadingBarCoversTheWasm(browser);
} catch (error) {
  check(false, error.message);
} finally {
  await browser.close();
}
process.exit(failures ? 1 : 0);
