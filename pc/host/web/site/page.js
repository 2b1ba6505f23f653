// The page around the disk: the canvas, the keys, the sound, the files and the prints. The disk
// itself (disk.js, disk.wasm) calls the functions of `page` through bridge.js.
'use strict';

const params = new URLSearchParams(location.search);
const canvas = document.getElementById('canvas');
const context = canvas.getContext('2d', { alpha: false });
// The screen with its blinking shown, as pictures have it, and hidden.
const picture = context.createImageData(640, 480);
const pictureOff = context.createImageData(640, 480);
const events = [];

// What a test or a demonstration can read of the page.
const quintara = window.quintara = {
  scriptDone: false, screenVersion: 0, screenChangedAt: 0, firstPicture: null, prints: [], notices: [], storageError: null,
  syncs: 0, running: false,
  frames: [],  // when the canvas changed and the video mode it showed, the latest few thousand (for the benchmarks)
};

// ---- the screen: whole multiples of 640x480 where they fit, else the largest 4:3 area
function fit() {
  const area = document.getElementById('screen');
  const w = area.clientWidth, h = area.clientHeight;
  const fixed = parseInt(params.get('scale') || '', 10);
  let scale = fixed > 0 ? fixed : Math.floor(Math.min(w / 640, h / 480));
  if (!(scale >= 1)) scale = Math.min(w / 640, h / 480);
  canvas.style.width = Math.max(1, Math.floor(640 * scale)) + 'px';
  canvas.style.height = Math.max(1, Math.floor(480 * scale)) + 'px';
}
window.addEventListener('resize', fit);
document.addEventListener('fullscreenchange', () => {
  fit();
  // Full screen lets the page keep the keys the browser takes for itself (Esc, Ctrl+W, ...).
  if (navigator.keyboard && navigator.keyboard.lock) {
    if (document.fullscreenElement) navigator.keyboard.lock().catch(() => {});
    else navigator.keyboard.unlock();
  }
});
function toggleFullScreen() {
  if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  else document.getElementById('screen').requestFullscreen().catch(() => notice('full screen refused'));
}

// ---- notices
let noticeTimer = null;
function notice(text) {
  quintara.notices.push(text);
  const n = document.getElementById('notice');
  n.textContent = text;
  clearTimeout(noticeTimer);
  noticeTimer = setTimeout(() => { n.textContent = ''; }, 3000);
}

// ---- sound: a square wave, allowed by the browser only after a key or a click
let audio = null, gateOscillator = null, gateGain = null;
const kLoudness = 0.06;
function startSound() {
  if (audio) return;
  const AudioContext = window.AudioContext || window.webkitAudioContext;
  if (!AudioContext) return;
  audio = new AudioContext();
  audio.resume().then(() => {
    const s = document.getElementById('sound');
    s.className = '';
    s.textContent = 'audio acceso';
    s.title = 'sound on';
  }).catch(() => {});
}
function tone(startsIn, hz, seconds) {
  if (!audio || audio.state !== 'running' || hz <= 0) return;
  const at = audio.currentTime + Math.max(0, startsIn);
  const oscillator = audio.createOscillator();
  const gain = audio.createGain();
  oscillator.type = 'square';
  oscillator.frequency.value = hz;
  gain.gain.value = kLoudness;
  oscillator.connect(gain).connect(audio.destination);
  oscillator.start(at);
  oscillator.stop(at + seconds);
}
function gate(hz) {
  if (!audio || audio.state !== 'running') return;
  if (!gateOscillator) {
    gateOscillator = audio.createOscillator();
    gateOscillator.type = 'square';
    gateGain = audio.createGain();
    gateGain.gain.value = 0;
    gateOscillator.connect(gateGain).connect(audio.destination);
    gateOscillator.start();
  }
  if (hz > 0) gateOscillator.frequency.setValueAtTime(hz, audio.currentTime);
  gateGain.gain.setValueAtTime(hz > 0 ? kLoudness : 0, audio.currentTime);
}

// ---- blinking: the canvas has the picture with the blinking shown, as pictures have it; a layer
// over it holds the blinking lines with the blinking hidden, turned on and off by the browser's
// compositor, in step with the machine's clock: the disk and the page's script are not woken for it.
const blinkLayer = document.getElementById('blink');
const blinkContext = blinkLayer.getContext('2d');
let blinkBand = null;
function blink(band) {
  if (!band) {
    if (blinkBand) blinkLayer.classList.remove('blinking');
    blinkBand = null;
    return;
  }
  blinkContext.clearRect(0, 0, 640, 480);
  blinkContext.putImageData(pictureOff, 0, 0, 0, band.first, 640, band.lines);
  if (!blinkBand) {
    const period = 2 * band.halfPeriodMs;
    blinkLayer.style.animationDuration = period + 'ms';
    blinkLayer.style.animationDelay = -(band.machineMs % period) + 'ms';
    blinkLayer.classList.add('blinking');
  }
  blinkBand = band;
}

// ---- waiting: the disk sleeps until its deadline or the next event
// It goes on from a message, never from inside a timer: a timer set from a timer's task counts
// as nested, and browsers make nested timers wait 4 ms at the least.
let sleeping = null, sleepTimer = null, sleepDeadline = 0, sleepNumber = 0;
const turns = new MessageChannel();
function sleep(milliseconds, wakeUp) {
  sleeping = wakeUp;
  sleepDeadline = performance.now() + Math.max(0, milliseconds);
  sleepNumber++;
  arm();
}
function arm() {
  clearTimeout(sleepTimer);
  sleepTimer = null;
  const left = sleepDeadline - performance.now();
  const number = sleepNumber;
  // Timers count whole milliseconds: rounded up, the disk never wakes before its deadline.
  if (left > 0) sleepTimer = setTimeout(() => { sleepTimer = null; turns.port2.postMessage(number); }, Math.ceil(left));
  else turns.port2.postMessage(number);
}
turns.port1.onmessage = (e) => {
  if (!sleeping || e.data !== sleepNumber) return;  // a sleep already over
  if (!events.length && performance.now() < sleepDeadline) {
    if (sleepTimer === null) arm();
    return;
  }
  clearTimeout(sleepTimer);
  sleepTimer = null;
  const wakeUp = sleeping;
  sleeping = null;
  wakeUp();
};
function send(event) {
  events.push(event);
  if (sleeping) turns.port2.postMessage(sleepNumber);
}

// ---- keys
let leftShift = false, rightShift = false, altLatched = false;
function flags(e, extraAlt) {
  if (!e.shiftKey) leftShift = rightShift = false;
  let f = '';
  if (leftShift) f += 'l';
  if (rightShift) f += 'r';
  if (e.shiftKey && !leftShift && !rightShift) f += 'l';
  if (e.ctrlKey) f += 'c';
  if (e.altKey || extraAlt) f += 'a';
  if (e.getModifierState && e.getModifierState('NumLock')) f += 'n';
  if (e.getModifierState && e.getModifierState('CapsLock')) f += 'k';
  return f;
}
function typing(target) {
  return target && (target.tagName === 'INPUT' || target.tagName === 'SELECT' || target.closest('dialog'));
}
const kModifiers = ['ShiftLeft', 'ShiftRight', 'ControlLeft', 'ControlRight', 'AltLeft', 'AltRight', 'MetaLeft',
                    'MetaRight', 'NumLock', 'CapsLock', 'ScrollLock'];
window.addEventListener('keydown', (e) => {
  if (typing(e.target)) return;
  startSound();
  if (e.code === 'ShiftLeft') leftShift = true;
  if (e.code === 'ShiftRight') rightShift = true;
  if (e.metaKey) return;  // the system's
  // Ctrl+V and Shift+Insert paste: the browser makes them a paste, which waits its turn.
  if ((e.ctrlKey && !e.altKey && e.code === 'KeyV') || (e.shiftKey && e.code === 'Insert')) return;
  e.preventDefault();
  if (kModifiers.includes(e.code)) {
    send('u\t' + flags(e, altLatched));
    return;
  }
  if (e.code === 'F11' && !e.ctrlKey && !e.altKey && !e.shiftKey) {
    if (!e.repeat) toggleFullScreen();
    return;
  }
  if (e.code === 'F12' && !e.ctrlKey && !e.altKey && !e.shiftKey) {
    if (!e.repeat) savePicture();
    return;
  }
  send('d\t' + e.code + '\t' + e.key + '\t' + flags(e, altLatched));
  if (altLatched) latchAlt(false);
}, true);
window.addEventListener('keyup', (e) => {
  if (typing(e.target)) return;
  if (e.code === 'ShiftLeft') leftShift = false;
  if (e.code === 'ShiftRight') rightShift = false;
  e.preventDefault();
  send('u\t' + flags(e, altLatched));
}, true);
window.addEventListener('blur', () => { leftShift = rightShift = false; send('u\t'); });
document.addEventListener('paste', (e) => {
  if (typing(e.target)) return;
  const text = (e.clipboardData || window.clipboardData).getData('text');
  e.preventDefault();
  for (let at = 0; at < text.length; at += 2000) send('p\t' + text.slice(at, at + 2000));
});
canvas.addEventListener('mousedown', () => { startSound(); canvas.focus(); });

// The key bar: keys a browser may keep for itself.
function latchAlt(on) {
  altLatched = on;
  document.getElementById('key-alt').classList.toggle('latched', on);
  send('u\t' + (on ? 'a' : ''));
}
function barKey(code, key) {
  send('d\t' + code + '\t' + key + '\t' + (altLatched ? 'a' : ''));
  if (altLatched) latchAlt(false);
}
function button(id, action) {
  document.getElementById(id).addEventListener('click', (e) => {
    startSound();
    action(e);
    if (!document.querySelector('dialog[open]')) canvas.focus();
  });
}
button('key-f10', () => barKey('F10', 'F10'));
button('key-esc', () => barKey('Escape', 'Escape'));
button('key-alt', () => latchAlt(!altLatched));
button('full-screen', toggleFullScreen);

// ---- pictures and downloads
let pictures = 0;
function offer(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}
function savePicture(name) {
  const file = name || ('foto' + String(++pictures % 10000).padStart(4, '0') + '.png');
  canvas.toBlob((blob) => {
    if (blob) { offer(blob, file); notice(file + ' salvato'); } else notice('the picture could not be made');
  }, 'image/png');
}
function download(name, bytes, isPicture) {
  if (isPicture) savePicture(name);
  else offer(new Blob([bytes], { type: 'text/plain' }), name);
}

// ---- prints
function print(name, html) {
  quintara.prints.push({ name: name, html: html });
  document.getElementById('print-count').textContent = '(' + quintara.prints.length + ')';
  const row = document.getElementById('print-list').insertRow();
  row.insertCell().textContent = name;
  const actions = row.insertCell();
  const save = document.createElement('button');
  save.textContent = 'Scarica';
  save.onclick = () => offer(new Blob([html], { type: 'text/html' }), name);
  const printIt = document.createElement('button');
  printIt.textContent = 'Stampa';
  printIt.onclick = () => {
    const frame = document.createElement('iframe');
    frame.style.display = 'none';
    frame.srcdoc = html;
    frame.onload = () => { frame.contentWindow.print(); setTimeout(() => frame.remove(), 60000); };
    document.body.appendChild(frame);
  };
  actions.append(save, printIt);
  return true;
}
button('prints', () => document.getElementById('prints-panel').showModal());
document.getElementById('close-prints').onclick = () => { document.getElementById('prints-panel').close(); canvas.focus(); };

// ---- files
function diskFiles() {
  return FS.readdir('/disk').filter((n) => !n.startsWith('.')).sort();
}
function fileBytes(name) { return FS.readFile('/disk/' + name); }
function showFiles() {
  const list = document.getElementById('file-list');
  list.textContent = '';
  for (const name of diskFiles()) {
    const row = list.insertRow();
    row.insertCell().textContent = name;
    row.insertCell().textContent = FS.stat('/disk/' + name).size + ' byte';
    const b = document.createElement('button');
    b.textContent = 'Scarica';
    b.onclick = () => offer(new Blob([fileBytes(name)]), name);
    row.insertCell().append(b);
  }
  const shipped = document.getElementById('shipped');
  shipped.textContent = '';
  for (const name of FS.readdir('/shipped').filter((n) => !n.startsWith('.')).sort())
    shipped.add(new Option(name, name));
}
button('files', () => { showFiles(); document.getElementById('files-panel').showModal(); });
document.getElementById('close-files').onclick = () => { document.getElementById('files-panel').close(); canvas.focus(); };
document.getElementById('download-all').onclick = () => {
  offer(new Blob([zip(diskFiles().map((n) => ({ name: n, bytes: fileBytes(n) })))], { type: 'application/zip' }),
        'quintara.zip');
};
let pendingRestore = null;
document.getElementById('restore').onclick = () => {
  pendingRestore = document.getElementById('shipped').value;
  send('restore\t' + pendingRestore);
};
document.getElementById('import').onchange = async (e) => {
  const file = e.target.files[0];
  if (!file) return;
  const bytes = new Uint8Array(await file.arrayBuffer());
  FS.writeFile('/uploads/' + file.name, bytes);
  send('import\t' + file.name);
  e.target.value = '';
};
function reply(ok, text) {
  document.getElementById('reply').textContent = text;
  quintara.lastReply = { ok: ok, text: text };
  // A shipped file that would replace one of the user's: only when asked again, and a copy is kept.
  if (!ok && pendingRestore && /already/.test(text) &&
      confirm(pendingRestore + ' is on the disk already. Replace it with the original (a copy of yours is kept)?'))
    send('restore!\t' + pendingRestore);
  pendingRestore = null;
  if (document.getElementById('files-panel').open) showFiles();
}

// A zip of stored files: what any system opens, with no compression to write.
function zip(files) {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  const crc = (b) => { let c = 0xFFFFFFFF; for (const x of b) c = table[(c ^ x) & 0xFF] ^ (c >>> 8); return (c ^ 0xFFFFFFFF) >>> 0; };
  const parts = [], central = [];
  let offset = 0;
  const header = (size) => { const b = new DataView(new ArrayBuffer(size)); return b; };
  for (const f of files) {
    const name = new TextEncoder().encode(f.name);
    const sum = crc(f.bytes);
    const local = header(30);
    local.setUint32(0, 0x04034b50, true); local.setUint16(4, 20, true); local.setUint32(14, sum, true);
    local.setUint32(18, f.bytes.length, true); local.setUint32(22, f.bytes.length, true); local.setUint16(26, name.length, true);
    parts.push(local.buffer, name, f.bytes);
    const entry = header(46);
    entry.setUint32(0, 0x02014b50, true); entry.setUint16(4, 20, true); entry.setUint16(6, 20, true);
    entry.setUint32(16, sum, true); entry.setUint32(20, f.bytes.length, true); entry.setUint32(24, f.bytes.length, true);
    entry.setUint16(28, name.length, true); entry.setUint32(42, offset, true);
    central.push(entry.buffer, name);
    offset += 30 + name.length + f.bytes.length;
  }
  const size = central.reduce((s, p) => s + p.byteLength, 0);
  const end = header(22);
  end.setUint32(0, 0x06054b50, true); end.setUint16(8, files.length, true); end.setUint16(10, files.length, true);
  end.setUint32(12, size, true); end.setUint32(16, offset, true);
  return new Blob([...parts, ...central, end.buffer]);
}

// ---- what the disk calls
const page = {
  nextEvent: () => (events.length ? events.shift() : null),
  sleep: sleep,
  show: (on, off, first, lines, mode, blinking) => {
    picture.data.set(on, first * 640 * 4);
    if (off) pictureOff.data.set(off, first * 640 * 4);
    context.putImageData(picture, 0, 0, 0, first, 640, lines);
    blink(blinking);
    const now = performance.now();
    if (quintara.firstPicture === null) quintara.firstPicture = now;  // since the page was asked for
    quintara.frames.push([now, mode]);
    if (quintara.frames.length > 4000) quintara.frames.splice(0, 2000);
  },
  tone: tone,
  gate: gate,
  title: (text) => { document.title = text; },
  notice: notice,
  reply: reply,
  state: (done, version) => {
    quintara.scriptDone = done;
    if (version !== quintara.screenVersion) quintara.screenChangedAt = performance.now();
    quintara.screenVersion = version;
  },
  download: download,
  print: print,
  storageFailed: (error) => {
    quintara.storageError = String(error);
    const s = document.getElementById('storage');
    s.hidden = false;
    s.textContent = 'The browser did not keep the disk\'s files: ' + error + '. Download them from "File".';
  },
  stored: () => { quintara.syncs++; },
};

function start() {
  fit();
  canvas.focus();
  window.Module = {
    page: page,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => notice('the disk stopped: ' + what),
  };
  quintara.running = true;
  const script = document.createElement('script');
  script.src = 'disk.js';
  document.body.appendChild(script);
}

// One tab has the disk: a second would write over the files the first keeps.
if (navigator.locks && navigator.locks.request) {
  navigator.locks.request('quintara-disk', { ifAvailable: true }, (lock) => {
    if (!lock) {
      document.getElementById('screen').textContent = 'Il disco è già aperto in un\'altra scheda di questo browser.';
      quintara.refused = true;
      return null;
    }
    start();
    return new Promise(() => {});  // held while the page is open
  });
} else {
  start();
}
