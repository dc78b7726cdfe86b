// Headless Chromium driven through the DevTools protocol, with node's own WebSocket (node
// --experimental-websocket): no packages needed.
import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

// Chromium from TOWN_CHROMIUM, else from PATH.
function chromiumCommand() {
  return process.env.TOWN_CHROMIUM || 'chromium';
}

export async function launch({width = 1920, height = 1080} = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'town-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--remote-debugging-port=0', `--user-data-dir=${profile}`, `--window-size=${width},${height}`];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid() === 0) args.push('--no-sandbox');
  args.push('about:blank');
  const child = spawn(chromiumCommand(), args, {stdio: ['ignore', 'ignore', 'pipe']});
  // A stopped test takes its browser with it.
  process.on('exit', () => {
    child.kill('SIGKILL');
    rmSync(profile, {recursive: true, force: true});
  });
  process.on('SIGINT', () => process.exit(130));
  process.on('SIGTERM', () => process.exit(143));
  const address = await new Promise((resolve, reject) => {
    let seen = '';
    const timer = setTimeout(() => reject(new Error('chromium did not start:\n' + seen)), 30000);
    child.on('error', (error) => reject(new Error('chromium could not run: ' + error.message)));
    child.on('exit', (code) => reject(new Error(`chromium exited (${code}):\n${seen}`)));
    child.stderr.on('data', (chunk) => {
      seen += chunk;
      const found = /DevTools listening on (ws:\/\/\S+)/.exec(seen);
      if (found) {
        clearTimeout(timer);
        resolve(found[1]);
      }
    });
  });
  const browser = new Connection(new WebSocket(address));
  await browser.opened;
  browser.close = async () => {
    await browser.send('Browser.close').catch(() => {});
    await new Promise((resolve) => {
      if (child.exitCode !== null) resolve();
      child.on('exit', resolve);
      setTimeout(() => { child.kill('SIGKILL'); resolve(); }, 5000);
    });
    rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}

// One WebSocket to the browser; pages are sessions on it.
class Connection {
  constructor(socket) {
    this.socket = socket;
    this.next = 1;
    this.pending = new Map();
    this.listeners = [];
    this.opened = new Promise((resolve, reject) => {
      socket.onopen = resolve;
      socket.onerror = () => reject(new Error('no DevTools connection'));
    });
    socket.onmessage = (message) => {
      const data = JSON.parse(message.data);
      if (data.id && this.pending.has(data.id)) {
        const {resolve, reject, method} = this.pending.get(data.id);
        this.pending.delete(data.id);
        if (data.error) reject(new Error(`${method}: ${data.error.message}`));
        else resolve(data.result);
        return;
      }
      for (const listener of this.listeners) listener(data);
    };
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.next++;
    this.socket.send(JSON.stringify({id, method, params, sessionId}));
    return new Promise((resolve, reject) => this.pending.set(id, {resolve, reject, method}));
  }

  // A fresh page shares no cache, storage or service worker with the others; closeContext()
  // ends it.
  async newPage({fresh = false} = {}) {
    const {browserContextId} = fresh ? await this.send('Target.createBrowserContext') : {};
    const {targetId} = await this.send('Target.createTarget', {url: 'about:blank', browserContextId});
    const {sessionId} = await this.send('Target.attachToTarget', {targetId, flatten: true});
    const page = new Page(this, sessionId);
    if (fresh) page.closeContext = () => this.send('Target.disposeBrowserContext', {browserContextId});
    await page.send('Runtime.enable');
    await page.send('Page.enable');
    return page;
  }
}

// A tab: its console lines are kept, in order, for the waits below.
class Page {
  constructor(connection, sessionId) {
    this.connection = connection;
    this.sessionId = sessionId;
    this.lines = [];
    this.waiters = [];
    this.handlers = new Map();
    connection.listeners.push((data) => {
      if (data.sessionId !== sessionId) return;
      if (data.method === 'Runtime.consoleAPICalled') {
        const text = data.params.args.map((a) => a.value ?? a.description ?? '').join(' ');
        this.addLine(text);
      } else if (data.method === 'Runtime.exceptionThrown') {
        this.addLine('exception: ' + data.params.exceptionDetails.exception?.description);
      }
      const handler = this.handlers.get(data.method);
      if (handler) handler(data.params);
    });
  }

  send(method, params = {}) {
    return this.connection.send(method, params, this.sessionId);
  }

  on(method, handler) {
    this.handlers.set(method, handler);
  }

  addLine(text) {
    this.lines.push(text);
    if (process.env.TOWN_WEB_ECHO) console.log('  page: ' + text);
    this.waiters = this.waiters.filter((w) => !w(text));
  }

  // The first console line from `from` on that matches `pattern`.
  waitFor(pattern, seconds, from = 0) {
    const found = this.lines.slice(from).find((line) => pattern.test(line));
    if (found) return Promise.resolve(found);
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(
        `no console line ${pattern} within ${seconds} s; the last lines:\n` +
        this.lines.slice(-15).join('\n'))), seconds * 1000);
      this.waiters.push((line) => {
        if (!pattern.test(line)) return false;
        clearTimeout(timer);
        resolve(line);
        return true;
      });
    });
  }

  async evaluate(expression) {
    const {result, exceptionDetails} = await this.send('Runtime.evaluate',
      {expression, awaitPromise: true, returnByValue: true});
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.text}`);
    return result.value;
  }

  async navigate(url) {
    this.lines = [];
    await this.send('Page.navigate', {url});
  }

  async screenshot() {
    const {data} = await this.send('Page.captureScreenshot', {format: 'png'});
    return Buffer.from(data, 'base64');
  }

  // Resolves once the page has drawn twice: the game has played a frame since.
  framesLater() {
    return this.evaluate('new Promise((done) => requestAnimationFrame(() => ' +
      'requestAnimationFrame(() => done(true))))');
  }

  // A finger's tap, as a phone's browser reports it (touch emulation must be on). It is held
  // over a frame of the game, as a finger is, whatever the page's frame rate.
  async touch(x, y) {
    await this.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y}]});
    await sleep(50);
    await this.framesLater();
    await this.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await this.framesLater();
  }
}

export function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}
