#!/usr/bin/python3
"""What the disk's web page costs, in Debian's chromium: the bytes it loads (gzip-compressed, as a
static host would send them), the time from asking for the page to the first picture on its canvas
(local server), the tab's CPU over a span while a program waits for a key and while torvino polls
(Chromium's own task metrics), and the pacing of pastuga's demonstration. Prints each figure
beside its target; exit status 1 when one is missed or could not be measured.

usage: web_page.py SITE [SECONDS]   (default 30)
"""
import functools
import gzip
import http.server
import os
import shutil
import sys
import tempfile
import threading
import time

site = sys.argv[1]
seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 30.0
CHROMIUM = shutil.which('chromium') or '/usr/bin/chromium'
CHROMEDRIVER = shutil.which('chromedriver') or '/usr/bin/chromedriver'
failed = False


def report(what, value, unit, target, ok):
    global failed
    failed |= not ok
    print('web page, %-52s %10.2f %-4s (target %s)%s' % (what, value, unit, target, '' if ok else '  MISSED'))


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def browser(profile):
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service
    o = Options()
    o.binary_location = CHROMIUM
    for a in ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync', '--window-size=1400,1100', '--user-data-dir=' + profile]:
        o.add_argument(a)
    if os.geteuid() == 0:
        o.add_argument('--no-sandbox')
    return webdriver.Chrome(service=Service(CHROMEDRIVER), options=o)


def until(driver, condition, limit=60):
    end = time.time() + limit
    while time.time() < end:
        if driver.execute_script('return ' + condition):
            return True
        time.sleep(0.05)
    return False


def task_seconds(driver):
    metrics = driver.execute_cdp_cmd('Performance.getMetrics', {})['metrics']
    return next(m['value'] for m in metrics if m['name'] == 'TaskDuration')


def idle_cpu(driver, root, query, settle=3.0):
    """The tab's main-thread work over `seconds`, as a share of one core."""
    driver.get(root + query)
    if not until(driver, 'window.quintara && quintara.firstPicture !== null'):
        return None
    time.sleep(settle)
    driver.execute_cdp_cmd('Performance.enable', {})
    t0, w0 = task_seconds(driver), time.monotonic()
    time.sleep(seconds)
    return 100 * (task_seconds(driver) - t0) / (time.monotonic() - w0)


def main():
    if not os.path.isfile(os.path.join(site, 'index.html')):
        print('web page: no page in %s (sh scripts/web.sh --build makes it)' % site)
        return 1
    # Everything the page loads is the site folder.
    total = 0
    for name in sorted(os.listdir(site)):
        with open(os.path.join(site, name), 'rb') as f:
            total += len(gzip.compress(f.read(), 9))
    report('what it loads, gzip-compressed', total / 1e6, 'MB', '< 2 MB', total < 2e6)

    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(Quiet, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    root = 'http://127.0.0.1:%d/' % server.server_address[1]
    profile = tempfile.mkdtemp(prefix='quintara-web-bench-')
    driver = browser(profile)
    try:
        firsts = []
        for _ in range(5):
            driver.get(root + '?run=menu')
            if until(driver, 'window.quintara && quintara.firstPicture !== null'):
                firsts.append(driver.execute_script('return quintara.firstPicture'))
        firsts.sort()
        first = firsts[len(firsts) // 2] if len(firsts) == 5 else float('inf')
        report('from asking for the page to its first picture', first, 'ms', '< 1000 ms (median of 5)', first < 1000)

        for what, query in [('CPU while mamma waits for a key, %d s' % seconds, '?run=mamma&keys=%22c%22'),
                            ('CPU while torvino polls the keyboard, %d s' % seconds, '?run=torvino')]:
            cpu = idle_cpu(driver, root, query)
            report(what, cpu if cpu is not None else float('nan'), '%', '< 1 % of a core', cpu is not None and cpu < 1)

        # pastuga's demonstration: the option screen hands over to it once its instructions have
        # passed; each of its frames changes the canvas.
        driver.get(root + '?run=pastuga&keys=Space')
        until(driver, 'window.quintara && quintara.firstPicture !== null')
        steady = until(driver, '''(() => { const f = quintara.frames.slice(-20);
            if (f.length < 20) return false;
            for (let i = 1; i < f.length; i++) { const d = f[i] - f[i - 1]; if (d < 30 || d > 50) return false; }
            return true; })()''', limit=120)
        if not steady:
            report('pastuga demonstration, p99 frame interval', float('nan'), 'ms', '40 ms +- 5', False)
        else:
            driver.execute_cdp_cmd('Performance.enable', {})
            start = driver.execute_script('return performance.now()')
            t0 = task_seconds(driver)
            time.sleep(seconds)
            cpu = 100 * (task_seconds(driver) - t0) / seconds
            frames = driver.execute_script('return quintara.frames.filter(t => t >= arguments[0])', start)
            gaps = sorted(b - a for a, b in zip(frames, frames[1:]))
            # The demonstration starts again every 200 frames: the screen it redraws then is no frame.
            gaps = [g for g in gaps if g < 200]
            p50 = gaps[len(gaps) // 2]
            p99 = gaps[min(len(gaps) - 1, int(0.99 * len(gaps)))]
            p01 = gaps[int(0.01 * len(gaps))]
            print('web page, pastuga demonstration: %d frames, interval p1 %.1f ms, p50 %.1f ms, p99 %.1f ms, CPU %.1f %%'
                  % (len(gaps), p01, p50, p99, cpu))
            report('pastuga demonstration, p99 frame interval', p99, 'ms', '40 ms +- 5', abs(p99 - 40) <= 5 and abs(p01 - 40) <= 5)
    finally:
        driver.quit()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
