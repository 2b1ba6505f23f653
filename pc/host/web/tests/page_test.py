#!/usr/bin/python3
"""The disk's web page in a real browser (Debian's chromium through chromium-driver and selenium):
booting, pictures equal to the headless ones, files kept across reloads and browser restarts,
print documents, keys typed into the page. Exit status 77 (skipped) where no browser is there.

page_test.py --site DIR --quintara PROGRAM [unittest arguments]
"""
import argparse
import base64
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse

from local_browser import CHROMEDRIVER, CHROMIUM, browser, serve

SKIPPED = 77

arguments = argparse.ArgumentParser()
arguments.add_argument('--site', required=True)
arguments.add_argument('--quintara', required=True)
options, rest = arguments.parse_known_args()


def missing():
    if not os.path.isfile(os.path.join(options.site, 'index.html')):
        return 'no web page in %s (sh scripts/web.sh --build makes it)' % options.site
    if not os.access(CHROMIUM, os.X_OK) or not os.access(CHROMEDRIVER, os.X_OK):
        return 'chromium and chromedriver are missing (Debian packages chromium, chromium-driver)'
    try:
        import selenium  # noqa: F401
    except ImportError:
        return 'selenium is missing (Debian package python3-selenium)'
    return None


def headless(program, keys, folder, *extra):
    """The same keys in a headless run; its picture and printer bytes."""
    script = os.path.join(folder, 'keys')
    with open(script, 'w') as f:
        f.write(keys)
    picture, printed = os.path.join(folder, 'picture.png'), os.path.join(folder, 'printed.prn')
    screen = os.path.join(folder, 'screen.txt')
    command = [options.quintara] + (['run', program] if program else []) + [
        '--disk=' + os.path.join(folder, 'disk'), '--keys=' + script, '--picture=' + picture, '--screen=' + screen,
        '--printer=raw:' + printed] + list(extra)
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    with open(picture, 'rb') as f:
        data = f.read()
    with open(screen, encoding='utf-8') as f:
        rows = f.read().split('\n')
    bytes_printed = b''
    if os.path.exists(printed):
        with open(printed, 'rb') as f:
            bytes_printed = f.read()
    return data, bytes_printed, rows


def clock_cells(rows):
    """Where the screen shows the time of day, as canvas rectangles: the page's clock is the real
    one, the headless run's a virtual one at 10:00."""
    found = []
    for r, row in enumerate(rows[:25]):
        at = row.find('10:00:')
        if at >= 0 and len(row) >= 40:
            width = 640 // (80 if len(row) > 40 else 40)
            found.append([at * width, -(-r * 16 * 6 // 5), (at + 8) * width, -(-(r + 1) * 16 * 6 // 5)])
    return found


# How many pixels of the canvas differ from a PNG (as a data address).
COMPARE = '''
const done = arguments[arguments.length - 1];
const ignored = arguments[1];
const image = new Image();
image.onload = () => {
  const c = document.createElement('canvas');
  c.width = 640; c.height = 480;
  const x = c.getContext('2d');
  x.drawImage(image, 0, 0);
  const want = x.getImageData(0, 0, 640, 480).data;
  const have = document.getElementById('canvas').getContext('2d').getImageData(0, 0, 640, 480).data;
  let differ = 0;
  for (let i = 0; i < want.length; i += 4) {
    const x = (i / 4) % 640, y = Math.floor(i / 4 / 640);
    if (ignored.some(([x0, y0, x1, y1]) => x >= x0 && x < x1 && y >= y0 && y < y1)) continue;
    if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2]) differ++;
  }
  done(differ);
};
image.onerror = () => done(-1);
image.src = arguments[0];
'''


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = serve(options.site)
        cls.root = 'http://127.0.0.1:%d/' % cls.server.server_address[1]

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix='quintara-web-')
        self.profile = os.path.join(self.work, 'profile')
        self.downloads = os.path.join(self.work, 'downloads')
        os.makedirs(self.downloads)
        self.driver = browser(self.profile)
        self.driver.set_script_timeout(30)
        self.driver.execute_cdp_cmd('Page.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': self.downloads})

    def tearDown(self):
        if self.driver:
            self.driver.quit()
        shutil.rmtree(self.work, ignore_errors=True)

    def page(self, query=''):
        self.driver.get(self.root + query)

    def until(self, what, condition, seconds=30):
        end = time.time() + seconds
        while time.time() < end:
            value = self.driver.execute_script('return ' + condition)
            if value:
                return value
            time.sleep(0.05)
        self.fail('the page did not get to: %s (%s)' % (what, condition))

    def settled(self, quiet=1.0):
        """The key script is used up and the screen has stayed as it is for a while."""
        self.until('the screen at rest', 'window.quintara && quintara.scriptDone && quintara.screenVersion > 0 && '
                   'performance.now() - quintara.screenChangedAt > %d' % (quiet * 1000))

    def expect_picture(self, png, ignored=(), seconds=10):
        """The canvas shows the picture pixel for pixel (blinking shown, as pictures have it), but
        for the `ignored` rectangles."""
        address = 'data:image/png;base64,' + base64.b64encode(png).decode()
        end, differ = time.time() + seconds, None
        while time.time() < end:
            differ = self.driver.execute_async_script(COMPARE, address, list(ignored))
            if differ == 0:
                return
            time.sleep(0.05)
        self.fail('%s pixels of the canvas differ from the headless picture' % differ)

    def type_keys(self, *keys):
        from selenium.webdriver.common.action_chains import ActionChains
        for k in keys:
            ActionChains(self.driver).send_keys(k).perform()
            self.settled()

    def downloaded(self, name, seconds=15):
        """The bytes of a download of that name, once the browser has finished it."""
        path = os.path.join(self.downloads, name)
        end = time.time() + seconds
        while time.time() < end:
            if os.path.exists(path) and not os.path.exists(path + '.crdownload'):
                with open(path, 'rb') as f:
                    return f.read()
            time.sleep(0.1)
        self.fail('no download %s (there are: %s)' % (name, sorted(os.listdir(self.downloads))))

    def click(self, element_id):
        self.driver.find_element('id', element_id).click()

    def file(self, name):
        return self.driver.execute_script(
            'try { return Array.from(FS.readFile("/disk/" + arguments[0])); } catch (e) { return null; }', name)


class Boot(PageTest):
    def test_the_whole_disk_boots_to_the_menu(self):
        self.page()
        self.until('the menu', 'document.title === "Quintara - menu"')
        picture, _, _ = headless(None, '', self.work)
        # The menu's right-hand panel turns over by the clock: the canvas shows the headless
        # run's panel when its turn comes round again.
        self.expect_picture(picture, seconds=90)


class Pictures(PageTest):
    CASES = [
        ('mamma', '"c" Enter', ()),
        # the strong acid's titration curve, in 640x200 graphics, with the time of day
        ('bremola', '"c" Space "2" "1" "25" Enter ".1" Enter "50" Enter ".1" Enter Space Space', ()),
        # the title, in 320x200 graphics, before it moves on
        ('pastuga', 'wait:3', ('--idle-limit=1',)),
    ]

    def test_the_canvas_is_the_headless_picture_after_the_same_keys(self):
        for program, keys, extra in self.CASES:
            with self.subTest(program=program):
                folder = os.path.join(self.work, program)
                os.makedirs(folder)
                picture, _, rows = headless(program, keys, folder, *extra)
                self.page('?run=%s&scale=1&keys=%s' % (program, urllib.parse.quote(keys)))
                clock = clock_cells(rows)
                self.settled(0.3 if clock else 1.0)
                self.expect_picture(picture, clock)


class Files(PageTest):
    def test_a_society_typed_into_rastelo_is_kept_through_reloads_and_restarts(self):
        from selenium.webdriver.common.keys import Keys
        self.page('?run=rastelo')
        self.settled()
        self.type_keys('c', Keys.ENTER, Keys.ENTER, 'Polisportiva Arno', Keys.ENTER, 'calcio', Keys.ENTER, '1921',
                       Keys.ENTER, Keys.F2)
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.driver).send_keys('i').perform()
        # Away at once, while the program still shows that the data are saved.
        time.sleep(0.3)
        self.page('?run=rastelo')
        self.until('the disk folder read in', 'window.FS && FS.analyzePath("/disk/SOCIETA.SPR").exists')
        self.assertIn(b'POLISPORTIVA ARNO', bytes(self.file('SOCIETA.SPR')))
        self.driver.quit()
        self.driver = browser(self.profile)
        self.page('?run=rastelo')
        self.until('the disk folder read in', 'window.FS && FS.analyzePath("/disk/SOCIETA.SPR").exists')
        self.assertIn(b'POLISPORTIVA ARNO', bytes(self.file('SOCIETA.SPR')))


class Printing(PageTest):
    def test_the_subscription_letter_becomes_a_document_with_the_printed_text(self):
        keys = ('Down Down Down Down Down Enter "1" "n" "Mario" Enter "Rossi" Enter "Via Roma 1" Enter '
                '"00100 Roma" Enter Space wait:3')
        _, printed, _ = headless('menu', keys, self.work)
        self.assertTrue(printed, 'the headless run printed nothing')
        self.page('?run=menu&keys=' + urllib.parse.quote(keys))
        self.until('a print document', 'quintara.prints.length > 0')
        pages = self.driver.execute_script('''
            const d = new DOMParser().parseFromString(quintara.prints[0].html, 'text/html');
            return [...d.querySelectorAll('.sheet')].map(s => [...s.querySelectorAll('.line')].map(l => l.textContent));''')
        expected = [[line.rstrip(' ') for line in page.split('\n')]
                    for page in printed.decode('cp437').replace('\r', '').split('\f')]
        for page in expected:
            while page and page[-1] == '':
                page.pop()
        expected = [p for p in expected if p]
        self.assertEqual(pages, expected)


class Keys(PageTest):
    def test_keys_typed_into_the_page_reach_the_program(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys as K
        cases = [
            # Alt+letters open torvino's menus, the arrows move along them
            ('torvino', [(K.ALT, 'a'), K.RIGHT, (K.ALT, 'v')], 'Alt+A Right Alt+V'),
            # F1 is rastelo's help, F10 leaves the form
            ('rastelo', ['c', K.ENTER, K.ENTER, K.F1], '"c" Enter Enter F1'),
        ]
        for program, typed, script in cases:
            with self.subTest(program=program):
                folder = os.path.join(self.work, program)
                os.makedirs(folder)
                picture, _, _ = headless(program, script, folder)
                self.page('?run=%s&scale=1' % program)
                self.settled()
                for k in typed:
                    chain = ActionChains(self.driver)
                    if isinstance(k, tuple):
                        chain.key_down(k[0]).send_keys(k[1]).key_up(k[0])
                    else:
                        chain.send_keys(k)
                    chain.perform()
                    time.sleep(0.2)
                self.expect_picture(picture)


class Downloads(PageTest):
    def test_f12_saves_the_screen_as_the_window_names_its_pictures(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys as K
        self.page('?run=mamma&scale=1&keys=' + urllib.parse.quote('"c" Enter'))
        self.settled()
        for name in ['foto0001.png', 'foto0002.png']:
            ActionChains(self.driver).send_keys(K.F12).perform()
            self.expect_picture(self.downloaded(name))

    def test_the_file_panel_downloads_brings_in_and_restores_files(self):
        import io
        import zipfile
        self.page('?run=mamma')
        self.settled()
        disk = self.driver.execute_script('return FS.readdir("/disk").filter(n => !n.startsWith(".")).sort()')
        self.assertIn('quintara.bat', disk)
        self.click('files')
        # one file, then the whole folder as a zip
        self.driver.find_element('xpath', '//tr[td[1]="quintara.bat"]//button').click()
        self.assertEqual(self.downloaded('quintara.bat'), bytes(self.file('quintara.bat')))
        self.click('download-all')
        with zipfile.ZipFile(io.BytesIO(self.downloaded('quintara.zip'))) as z:
            self.assertEqual(sorted(z.namelist()), disk)
            for name in disk:
                self.assertEqual(z.read(name), bytes(self.file(name)), name)  # read checks each CRC too
        # a file of the person's brought in
        mine = os.path.join(self.work, 'PROVA.TXT')
        with open(mine, 'wb') as f:
            f.write(b'una prova\r\n')
        self.driver.find_element('id', 'import').send_keys(mine)
        self.until('the file brought in', 'quintara.lastReply && quintara.lastReply.ok')
        self.assertEqual(bytes(self.file('PROVA.TXT')), b'una prova\r\n')
        # a shipped file deleted, then restored
        self.driver.execute_script('quintara.lastReply = null; FS.unlink("/disk/quintara.bat")')
        from selenium.webdriver.support.ui import Select
        Select(self.driver.find_element('id', 'shipped')).select_by_value('quintara.bat')
        self.click('restore')
        self.until('the shipped file restored', 'quintara.lastReply && quintara.lastReply.ok')
        shipped = self.driver.execute_script('return Array.from(FS.readFile("/shipped/quintara.bat"))')
        self.assertEqual(self.file('quintara.bat'), shipped)


class Page(PageTest):
    def test_sound_is_muted_until_the_first_key(self):
        from selenium.webdriver.common.action_chains import ActionChains
        self.page('?run=mamma')
        self.settled()
        sound = self.driver.find_element('id', 'sound')
        self.assertEqual(sound.get_attribute('class'), 'muted')
        ActionChains(self.driver).send_keys('c').perform()
        self.until('the sound on', 'document.getElementById("sound").className === ""')

    def test_the_cursor_blinks_in_its_layer_over_the_picture(self):
        self.page('?run=mamma&scale=1&keys=' + urllib.parse.quote('"c" Enter'))
        self.settled()
        # The layer holds the cursor's lines with the cursor hidden: they differ from the canvas.
        differ = self.driver.execute_script('''
            const a = document.getElementById('canvas').getContext('2d').getImageData(0, 0, 640, 480).data;
            const b = document.getElementById('blink').getContext('2d').getImageData(0, 0, 640, 480).data;
            let n = 0;
            for (let i = 0; i < a.length; i += 4) if (b[i + 3] && (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2])) n++;
            return n;''')
        self.assertGreater(differ, 0)
        seen = set()
        for _ in range(12):
            seen.add(self.driver.execute_script('return getComputedStyle(document.getElementById("blink")).opacity'))
            time.sleep(0.1)
        self.assertEqual(seen, {'0', '1'})

    def test_a_second_tab_says_the_disk_is_open_in_another(self):
        self.page('?run=mamma')
        self.settled()
        self.driver.switch_to.new_window('tab')
        self.page('?run=mamma')
        self.until('the refusal', 'window.quintara && quintara.refused')
        self.assertIn('altra scheda', self.driver.find_element('id', 'screen').text)
        self.assertFalse(self.driver.execute_script('return quintara.running'))


if __name__ == '__main__':
    reason = missing()
    if reason:
        print('skipped: ' + reason)
        sys.exit(SKIPPED)
    sys.argv[1:] = rest
    unittest.main(verbosity=2)
