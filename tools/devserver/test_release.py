import hashlib
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zipfile
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent

# Every element and attribute the client's version reader requires.
REQUIRED = {
    "Application": ["VerText", "VerCode"],
    "Resource": ["VerText", "VerCode"],
    "LoadingResourceScreen": ["FileName", "MD5"],
    "Store": ["AppsIosUrl", "AppsAndroidUrl", "Msg"],
    "UpdateInfo": ["PushVoiceUrl", "GetVoiceUrl", "ServerListUrl", "ServerListUrlBackUp", "VerifyAccountSDK",
                   "LoginAccountSDK", "RegisterAccountSDK", "FileUpdateUrl"],
}


def make_release(folder, map_pictures=True):
    """release.py over a small sample folder; returns (served device folder, built-in version file)."""
    sample = folder / "sample" / "Data"
    (sample / "Resources" / "Sound").mkdir(parents=True)
    (sample / "Config.rpk").write_bytes(b"config bytes")
    (sample / "Resources" / "Sound" / "Tiếng.rpk").write_bytes(bytes(range(256)))
    # Map 1's pictures, and another map's, which stay with the rest.
    if map_pictures:
        (sample / "Resources" / "Map" / "BacSon" / "Image").mkdir(parents=True)
        (sample / "Resources" / "Map" / "BacSon" / "Image" / "1.rpk").write_bytes(b"part 1")
        (sample / "Resources" / "Map" / "BacSon" / "Image" / "Minimap.rpk").write_bytes(b"minimap")
    (sample / "Resources" / "Map" / "BacSonCu" / "Image").mkdir(parents=True)
    (sample / "Resources" / "Map" / "BacSonCu" / "Image" / "1.rpk").write_bytes(b"old part 1")
    built_in = folder / "built-in" / "Version.xml"
    subprocess.run([sys.executable, str(HERE / "release.py"), str(folder / "sample"), str(folder / "out"),
                    str(built_in)], check=True, stderr=subprocess.PIPE)
    return folder / "out" / "Android", built_in


def png_rows(data):
    """Width, height and the inflated rows of an 8-bit RGBA PNG, every chunk's CRC checked."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        payload = data[at + 8:at + 8 + length]
        crc, = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        assert crc == zlib.crc32(kind + payload), kind
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", payload)
        elif kind == b"IDAT":
            idat += payload
        at += 12 + length
    width, height, depth, colour = header[:4]
    assert (depth, colour) == (8, 6)
    return width, height, zlib.decompress(idat)


class ReleaseTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.served, self.built_in = make_release(Path(self.dir.name))

    def tearDown(self):
        self.dir.cleanup()

    def test_the_update_list_names_what_is_served_with_its_size_and_md5(self):
        root = ET.parse(self.served / "UpdateList.xml").getroot()
        entries = {e.get("ID") + e.tag: e for e in root}
        self.assertEqual([e.tag for e in root], ["File", "Zip", "Zip", "Zip"])
        for entry in root:
            data = (self.served / "Resources" / entry.get("Name")).read_bytes()
            self.assertEqual(int(entry.get("FileSize")), len(data), entry.get("Name"))
            if entry.get("ID") + entry.tag != "3Zip":
                self.assertEqual(entry.get("MD5"), hashlib.md5(data).hexdigest(), entry.get("Name"))
        self.assertEqual(entries["1File"].get("Name"), "Thông báo.txt")
        self.assertEqual(entries["1File"].get("IsEncryption"), "False")
        # The sample data as one update, named from the persistent folder down.
        first = entries["1Zip"]
        self.assertEqual((first.get("IsFistDownload"), first.get("IsMap")), ("True", "False"))
        with zipfile.ZipFile(self.served / "Resources" / first.get("Name")) as z:
            self.assertEqual(sorted(z.namelist()), ["Data/Config.rpk", "Data/Resources/Map/BacSonCu/Image/1.rpk",
                                                    "Data/Resources/Sound/Tiếng.rpk"])
            self.assertEqual(z.read("Data/Resources/Sound/Tiếng.rpk"), bytes(range(256)))
        # Map 1's pictures come later, under the name the map view asks for, unpacked where it reads them.
        later = entries["2Zip"]
        self.assertEqual((later.get("IsFistDownload"), later.get("IsMap"), later.get("Flag")), ("False", "True", "1"))
        self.assertEqual(later.get("Name"), "Data/Resources/Map/BacSon.zip")
        with zipfile.ZipFile(self.served / "Resources" / later.get("Name")) as z:
            self.assertEqual(sorted(z.namelist()), ["Data/Resources/Map/BacSon/Image/1.rpk",
                                                    "Data/Resources/Map/BacSon/Image/Minimap.rpk"])
            self.assertEqual(z.read("Data/Resources/Map/BacSon/Image/1.rpk"), b"part 1")
        unchecked = entries["3Zip"]
        self.assertEqual(unchecked.get("IsFistDownload"), "True")
        self.assertNotRegex(unchecked.get("MD5"), "^[0-9a-fA-F]{32}$")
        for entry in root.iter("Zip"):
            with zipfile.ZipFile(self.served / "Resources" / entry.get("Name")) as z:
                self.assertIsNone(z.testzip(), entry.get("Name"))

    def test_the_version_files_have_every_element_and_differ_only_as_they_should(self):
        served = ET.parse(self.served / "Version.xml").getroot()
        built_in = ET.parse(self.built_in).getroot()
        for root in (served, built_in):
            for name, attributes in REQUIRED.items():
                self.assertEqual([a for a in attributes if root.find(name).get(a) is None], [], name)
        self.assertEqual(served.find("Application").attrib, built_in.find("Application").attrib)
        self.assertLess(int(built_in.find("Resource").get("VerCode")), int(served.find("Resource").get("VerCode")))
        picture = served.find("LoadingResourceScreen")
        data = (self.served / "LoadingScreen" / picture.get("FileName")).read_bytes()
        self.assertEqual(picture.get("MD5"), hashlib.md5(data).hexdigest())
        self.assertNotEqual(built_in.find("LoadingResourceScreen").get("MD5"), picture.get("MD5"))
        update = served.find("UpdateInfo")
        self.assertTrue((self.served / update.get("FileUpdateUrl")).is_file())
        self.assertTrue(update.get("ServerListUrl").startswith("@WEB_URL@"))
        self.assertNotIn("@", self.built_in.read_text(encoding="utf-8"))

    def test_without_the_later_map_pictures_there_is_no_release(self):
        with tempfile.TemporaryDirectory() as other:
            with self.assertRaises(subprocess.CalledProcessError) as failed:
                make_release(Path(other), map_pictures=False)
            self.assertIn(b"Resources/Map/BacSon", failed.exception.stderr)

    def test_the_picture_is_a_plain_png(self):
        width, height, rows = png_rows((self.served / "LoadingScreen" / "Loading.png").read_bytes())
        self.assertEqual(len(rows), height * (1 + 4 * width))
        self.assertTrue(all(rows[y * (1 + 4 * width)] == 0 for y in range(height)))


if __name__ == "__main__":
    unittest.main()
