// The web build in headless Chromium, as a player meets it: the first frame (against the
// desktop's picture of the same scene), a gift code that pays once, the autoplay for a few
// quests, a reload that goes on from the saved quest, and a start without the network.
// Usage: node --experimental-websocket browser_test.mjs PAGE_URL GIFT_URL REFERENCE_PNG OUT_DIR
import {writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {launch, sleep} from './cdp.mjs';
import {comparePictures, decodePng} from './png.mjs';

const [pageUrl, giftUrl, referencePng, outDir] = process.argv.slice(2);
const kGiftService = 'https://gifts.town.invalid/redeem';
// Points of the 1920x1080 screen: the menu's gift button, the phone's keys, the gift card's
// collect button.
const kGiftButton = [960, 827];
const kKeys = {'1': [785, 290], '4': [785, 421], '0': [959, 680], '2': [959, 290],
  '*': [785, 680], '#': [1134, 680]};
const kDial = [959, 818];
const kCollect = [960, 700];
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

async function menuLooksAsOnTheDesktop(page) {
  await sleep(8000);  // the logo, then the menu
  const shot = await page.screenshot();
  writeFileSync(join(outDir, 'menu-web.png'), shot);
  const {mean, differing} = comparePictures(decodePng(shot),
    decodePng((await import('node:fs')).readFileSync(referencePng)));
  check(mean <= kMeanDifference && differing <= kDifferingShare,
    `the menu as on the desktop (mean difference ${mean.toFixed(2)} of 255, ` +
    `${(100 * differing).toFixed(2)} % of the pixels plainly different)`);
}

async function tap([x, y]) {
  globalThis.page.click(x, y);
  await sleep(300);
}

async function dial(code) {
  for (const key of code) await tap(kKeys[key]);
  await tap(kDial);
}

async function giftPaysOnce(page) {
  await page.send('Fetch.enable', {patterns: [{urlPattern: kGiftService + '*'}]});
  page.on('Fetch.requestPaused', ({requestId}) =>
    page.send('Fetch.continueRequest', {requestId, url: giftUrl}));
  await tap(kGiftButton);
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
  await dial('*1402#');
  await sleep(2500);
  await tap(kCollect);
  await sleep(1500);
  check(!page.lines.slice(again).some((l) => /InFetch/.test(l)), 'the same code pays only once');
}

async function autoplayGoesOnAfterReload(page) {
  await page.navigate(pageUrl + '?autoplay&speed=8');
  await firstFrame(page, 'autoplay');
  const coins = await page.waitFor(/^\s*coins: \d+/, 300);
  check(/coins: 1500/.test(coins), `the gift's coins were kept (${coins.trim()})`);
  const reached = await page.waitFor(/^== quest 3:/, 600);
  const kept = await page.evaluate('Module.townSavesKept');
  await page.evaluate(`new Promise((done) => { const t = setInterval(() => {
      if (Module.townSavesKept > ${kept}) { clearInterval(t); done(); } }, 100); })`);
  console.log(`autoplay: reached "${reached}"; the saved game was kept`);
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

const browser = await launch();
try {
  const page = await browser.newPage();
  globalThis.page = page;
  await page.send('Emulation.setDeviceMetricsOverride',
    {width: 1920, height: 1080, deviceScaleFactor: 1, mobile: false});
  await page.navigate(pageUrl + '?verbose');
  await firstFrame(page, 'first visit');
  await menuLooksAsOnTheDesktop(page);
  await giftPaysOnce(page);
  await autoplayGoesOnAfterReload(page);
  await startsOffline(page);
} catch (error) {
  check(false, error.message);
} finally {
  await browser.close();
}
process.exit(failures ? 1 : 0);
