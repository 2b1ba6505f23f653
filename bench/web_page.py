#!/usr/bin/python3
"""What the disk's web page costs, in Debian's chromium: the bytes it loads (gzip-compressed, as a
static host would send them), the time from asking for the page to the first picture on its canvas
(local server), the tab's CPU over a span while a program waits for a key and while torvino polls
(Chromium's own task metrics), and the pacing of pastuga's demonstration. Prints each figure
beside its target; exit status 1 when one is missed or could not be measured.

usage: web_page.py SITE [SECONDS]   (default 30)
"""
import gzip
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'pc', 'host', 'web', 'tests'))
from local_browser import browser, serve  # noqa: E402

site = sys.argv[1]
seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 30.0
failed = False
PASTUGA_GAME_MODE = 4  # 320x200 in four colours


def report(what, value, unit, target, ok):
    global failed
    failed |= not ok
    print('web page, %-52s %10.2f %-4s (target %s)%s' % (what, value, unit, target, '' if ok else '  MISSED'))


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
    # The browser's timers are late when the machine's cores are all busy: the load says how busy.
    print('web page, load average at the start: %.1f over %d cores' % (os.getloadavg()[0], os.cpu_count()))

    server = serve(site)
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
        # passed; each of its frames changes the canvas, in the game's graphics mode. It lasts 200
        # frames, then the title and the option screen come round again, in text: only the intervals
        # between two frames of the demonstration count, and the CPU of the seconds it was on.
        driver.get(root + '?run=pastuga&keys=Space')
        until(driver, 'window.quintara && quintara.firstPicture !== null')
        on = until(driver, 'quintara.frames.length > 20 && quintara.frames.slice(-20).every(f => f[1] === %d)' % PASTUGA_GAME_MODE,
                   limit=120)
        if not on:
            report('pastuga demonstration, p99 frame interval', float('nan'), 'ms', '40 ms +- 5', False)
        else:
            driver.execute_cdp_cmd('Performance.enable', {})
            gaps, demo_cpu, demo_seconds = [], 0.0, 0.0
            seen = driver.execute_script('return performance.now()')
            last_task, last_wall = task_seconds(driver), time.monotonic()
            previous = None
            end = time.monotonic() + max(4 * seconds, 120)
            while time.monotonic() < end and len(gaps) < 400:
                time.sleep(1)
                frames = driver.execute_script('return quintara.frames.filter(f => f[0] > arguments[0])', seen)
                task, wall = task_seconds(driver), time.monotonic()
                if frames and all(mode == PASTUGA_GAME_MODE for _, mode in frames) and previous is not None and previous[1] == PASTUGA_GAME_MODE:
                    demo_cpu += task - last_task
                    demo_seconds += wall - last_wall
                last_task, last_wall = task, wall
                for frame in frames:
                    if previous is not None and previous[1] == PASTUGA_GAME_MODE and frame[1] == PASTUGA_GAME_MODE:
                        gaps.append(frame[0] - previous[0])
                    previous = frame
                if frames:
                    seen = frames[-1][0]
            gaps.sort()
            if len(gaps) < 100:
                report('pastuga demonstration, p99 frame interval', float('nan'), 'ms', '40 ms +- 5', False)
            else:
                p50 = gaps[len(gaps) // 2]
                p99 = gaps[min(len(gaps) - 1, int(0.99 * len(gaps)))]
                p01 = gaps[int(0.01 * len(gaps))]
                cpu = 100 * demo_cpu / demo_seconds if demo_seconds else float('nan')
                print('web page, load average after the demonstration: %.1f' % os.getloadavg()[0])
                print('web page, pastuga demonstration: %d intervals, p1 %.1f ms, p50 %.1f ms, p99 %.1f ms, max %.1f ms, CPU %.1f %%'
                      % (len(gaps), p01, p50, p99, gaps[-1], cpu))
                report('pastuga demonstration, p99 frame interval', p99, 'ms', '40 ms +- 5',
                       abs(p99 - 40) <= 5 and abs(p01 - 40) <= 5)
    finally:
        driver.quit()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
