"""The page served from a folder on 127.0.0.1 and Debian's chromium driven through chromium-driver,
as the browser tests and the page's benchmark both use them."""
import functools
import http.server
import os
import shutil
import threading

CHROMIUM = shutil.which('chromium') or '/usr/bin/chromium'
CHROMEDRIVER = shutil.which('chromedriver') or '/usr/bin/chromedriver'


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    """A static server of FOLDER on a free port, in a thread of its own; shutdown() stops it."""
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(QuietHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def browser(profile):
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service
    o = Options()
    o.binary_location = CHROMIUM
    for a in ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync', '--window-size=1400,1100', '--user-data-dir=' + profile]:
        o.add_argument(a)
    if hasattr(os, 'geteuid') and os.geteuid() == 0:
        o.add_argument('--no-sandbox')  # Chromium refuses to start as root without it
    return webdriver.Chrome(service=Service(CHROMEDRIVER), options=o)
