"""Makes the download server's folder from the packed sample data; run by the build.

Usage: release.py SAMPLE OUT BUILT_IN_VERSION

SAMPLE is the packed sample data, whose Data/ folder is laid out as the client's data folder. OUT
is made afresh, as the client asks for it ("Android" is the device folder of every platform but
the iPhone's):

  Android/Version.xml               the version file; "@WEB_URL@" stands for the web service's
                                    address and "@DOWNLOAD_URL@" for the download server's, both
                                    filled in by downloadserver.py as it serves the file
  Android/UpdateList.xml            the update list, sizes and MD5s of what it names:
    File 1  Thông báo.txt           a plain file (its name needs percent-encoding in an address)
    Zip 1   SampleData.zip          every file of SAMPLE/Data, named "Data/...", needed at first
                                    start, but for the pictures of map 1
    Zip 2   Data/Resources/Map/BacSon.zip
                                    the pictures of map 1 (SAMPLE/Data/Resources/Map/BacSon), left
                                    for later: the map view downloads them when the map is entered
    Zip 3   Extra.zip               needed at first start, its MD5 listed as "unknown" (not 32 hex
                                    digits, so only its size can be checked)
  Android/Resources/...             those files
  Android/LoadingScreen/Loading.png the loading-screen picture, also named by the version file

BUILT_IN_VERSION is the client's built-in version file: the same application code as served, a
lower resource code and no loading picture yet (empty MD5), so that a fresh persistent folder
downloads the resources and the picture, then plays.
"""

import hashlib
import io
import os
import shutil
import struct
import sys
import zipfile
import zlib
from pathlib import Path
from xml.sax.saxutils import quoteattr

DEVICE = "Android"
RESOURCES = "Resources"
PICTURES = "LoadingScreen"
UPDATE_LIST = "UpdateList.xml"
PICTURE = "Loading.png"
NOTICE = "Thông báo.txt"  # a name that needs percent-encoding in an address
APPLICATION = ("1.0", "25")
RESOURCE_SERVED = ("Tài nguyên 2", "2")
RESOURCE_BUILT_IN = ("Tài nguyên 1", "1")
BUILT_IN_WEB_URL = "http://127.0.0.1:8601/"
BUILT_IN_DOWNLOAD_URL = "http://127.0.0.1:8600/"
FIXED_TIME = (2000, 1, 1, 0, 0, 0)  # the same input gives the same bytes
NOT_AN_MD5 = "unknown"
LATER_MAP = ("BacSon", 1)  # the map folder and map code whose pictures come later


def png(width, height, rgba):
    """A plain picture of one colour, 8-bit RGBA."""
    def chunk(kind, payload):
        return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload))

    rows = (b"\x00" + bytes(rgba) * width) * height
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def packed(entries):
    """A plain zip of (name, bytes), deflated, in the order given."""
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as z:
        for name, data in entries:
            info = zipfile.ZipInfo(name, date_time=FIXED_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            z.writestr(info, data)
    return out.getvalue()


def element(name, attributes, indent="  "):
    text = " ".join(f"{key}={quoteattr(value)}" for key, value in attributes)
    return f"{indent}<{name} {text} />\n"


def version_file(resource, picture_md5, web, download):
    return ('<?xml version="1.0" encoding="utf-8"?>\n'
            f"<Config URL={quoteattr(download)}>\n"
            + element("CdnUrl", [("Url", download)])
            + element("Application", [("VerText", APPLICATION[0]), ("VerCode", APPLICATION[1])])
            + element("Resource", [("VerText", resource[0]), ("VerCode", resource[1])])
            + element("LoadingResourceScreen", [("FileName", PICTURE), ("MD5", picture_md5)])
            + element("Store", [("AppsIosUrl", web + "Store/Ios.aspx"),
                                ("AppsAndroidUrl", web + "Store/Android.aspx"),
                                ("Msg", "Đã có phiên bản mới, hãy cập nhật!")])
            + element("UpdateInfo", [("PushVoiceUrl", web + "PushVoice.aspx"),
                                     ("GetVoiceUrl", web + "GetVoice.aspx"),
                                     ("ServerListUrl", web + "ServerList/"),  # the report appends its page
                                     ("ServerListUrl2", web + "ServerList2.aspx"),
                                     ("ServerListUrlBackUp", web + "ServerListBackUp.aspx"),
                                     ("VerifyAccountSDK", web + "VerifyAccount.aspx"),
                                     ("LoginAccountSDK", web + "LoginAccount.aspx"),
                                     ("RegisterAccountSDK", web + "RegisterAccount.aspx"),
                                     ("FileUpdateUrl", UPDATE_LIST)])
            + "</Config>\n")


def md5(data):
    return hashlib.md5(data).hexdigest()


def boolean(value):
    return "True" if value else "False"


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def make(sample, out, built_in):
    data = Path(sample) / "Data"
    files = sorted(p for p in data.rglob("*") if p.is_file())
    if not files:
        raise SystemExit(f"release.py: no sample data under {data}")
    later_folder = data / "Resources" / "Map" / LATER_MAP[0]
    later = [p for p in files if later_folder in p.parents]
    if not later:
        raise SystemExit(f"release.py: no map pictures under {later_folder}")
    first = [p for p in files if later_folder not in p.parents]
    out = Path(out)
    shutil.rmtree(out, ignore_errors=True)
    served = out / DEVICE
    resources = served / RESOURCES

    notice = "Chào mừng đến với máy chủ thử nghiệm.\n".encode("utf-8")
    sample_zip = packed([("Data/" + p.relative_to(data).as_posix(), p.read_bytes()) for p in first])
    map_zip = packed([("Data/" + p.relative_to(data).as_posix(), p.read_bytes()) for p in later])
    extra_zip = packed([("Data/Extra/Readme.txt", "Tệp thêm.\n".encode("utf-8"))])
    picture = png(8, 4, (200, 160, 60, 255))

    # (ID, name, bytes, flag, is map, needed at first start, listed MD5 or None for the real one)
    zips = [(1, "SampleData.zip", sample_zip, 0, False, True, None),
            (2, f"Data/Resources/Map/{LATER_MAP[0]}.zip", map_zip, LATER_MAP[1], True, False, None),
            (3, "Extra.zip", extra_zip, 0, False, True, NOT_AN_MD5)]
    listing = ['<?xml version="1.0" encoding="utf-8"?>\n', "<UpdateList>\n",
               element("File", [("ID", "1"), ("FileSize", str(len(notice))), ("Name", NOTICE),
                                ("IsEncryption", "False"), ("MD5", md5(notice))])]
    write(resources / NOTICE, notice)
    for ident, name, body, flag, is_map, first, listed in zips:
        listing.append(element("Zip", [("ID", str(ident)), ("FileSize", str(len(body))), ("Name", name),
                                       ("Flag", str(flag)), ("IsMap", boolean(is_map)),
                                       ("IsFistDownload", boolean(first)), ("MD5", listed or md5(body))]))
        write(resources / name, body)
    listing.append("</UpdateList>\n")
    write(served / UPDATE_LIST, "".join(listing).encode("utf-8"))
    write(served / PICTURES / PICTURE, picture)
    write(served / "Version.xml",
          version_file(RESOURCE_SERVED, md5(picture), "@WEB_URL@", "@DOWNLOAD_URL@").encode("utf-8"))

    built_in = Path(built_in)
    built_in.parent.mkdir(parents=True, exist_ok=True)
    temporary = built_in.with_name(built_in.name + ".tmp")
    temporary.write_bytes(version_file(RESOURCE_BUILT_IN, "", BUILT_IN_WEB_URL, BUILT_IN_DOWNLOAD_URL).encode("utf-8"))
    os.replace(temporary, built_in)


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    make(argv[1], argv[2], argv[3])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
