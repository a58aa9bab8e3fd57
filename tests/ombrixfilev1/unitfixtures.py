#!/usr/bin/env python3
"""Unit packages written without our own packer, and crafted archives.

  unitfixtures.py make OUTDIR OUTSIDE   writes the fixtures into OUTDIR; OUTSIDE is an
                                        absolute folder that crafted entries aim at
  unitfixtures.py list ARCHIVE          prints the entries as JSON, read by Python's zipfile
"""
import json
import struct
import sys
import zipfile
import zlib

LOM = """<?xml version="1.0" encoding="UTF-8"?>
<lom:lom xmlns:lom="http://ltsc.ieee.org/xsd/LOM" xmlns:lomfr="http://www.lom-fr.fr/xsd/LOMFR" xmlns:scolomfr="http://www.lom-fr.fr/xsd/SCOLOMFR">
 <lom:general>
  <lom:identifier><lom:catalog>URI</lom:catalog><lom:entry>https://mediatheque.example.org/r/42</lom:entry></lom:identifier>
  <lom:title><lom:string language="fre">Le chat</lom:string></lom:title>
  <lom:language>fre</lom:language>
  <lom:description><lom:string language="fre">Relier les points du chat.</lom:string></lom:description>
  <lom:keyword><lom:string language="fre">chat</lom:string></lom:keyword>
  <lom:keyword><lom:string language="fre">points</lom:string></lom:keyword>
 </lom:general>
 <lom:lifeCycle>
  <lom:contribute>
   <lom:role><lom:source>LOMv1.0</lom:source><lom:value>author</lom:value></lom:role>
   <lom:entity><![CDATA[BEGIN:VCARD
VERSION:2.1
N:Curie;Marie;;;
FN:Marie Curie
END:VCARD
]]></lom:entity>
   <lom:date><lom:dateTime>2024-03-01</lom:dateTime></lom:date>
  </lom:contribute>
 </lom:lifeCycle>
 <lom:technical>
  <lom:location>https://mediatheque.example.org/r/42</lom:location>
 </lom:technical>
</lom:lom>
"""


def png(width, height, rgb):
    """A plain RGB picture, enough for any PNG reader."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    row = b"\x00" + bytes(rgb) * width
    raw = row * height
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def entry(name, method=zipfile.ZIP_DEFLATED, mode=0o100644):
    info = zipfile.ZipInfo(name, date_time=(2024, 3, 1, 12, 0, 0))
    info.compress_type = method
    info.create_system = 3
    info.external_attr = mode << 16
    return info


def independent_unit(path):
    with zipfile.ZipFile(path, "w") as z:
        z.writestr(entry("mimetype", zipfile.ZIP_STORED), b"application/ombrix")
        z.writestr(entry("ombrix", zipfile.ZIP_STORED), b"grovane-dotline")
        z.writestr(entry("version", zipfile.ZIP_STORED), b"2.0")
        z.writestr(entry("meta.xml"), b"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-meta/>\n")
        z.writestr(entry("content.xml"), b"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content/>\n")
        z.writestr(entry("META-INF/manifest.xml"), b"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest/>\n")
        z.writestr(entry("manifest.rdf"), b"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rdf:RDF/>\n")
        z.writestr(entry("lom.xml"), LOM.encode("utf-8"))
        z.writestr(entry("data/"), b"")
        z.writestr(entry("data/images/chat.png"), png(40, 20, (200, 30, 30)))
        z.writestr(entry("Thumbnails/thumbnail.png"), png(128, 128, (255, 255, 255)))
        z.writestr(entry("conf/module.conf"), b"[pointeClique]\nexerciseActivated=true\n")


def plain_zip(path, entries):
    with zipfile.ZipFile(path, "w") as z:
        for name, data in entries:
            z.writestr(entry(name), data)


def forge_crc(data, target):
    """`data` followed by 4 bytes chosen so that the whole has the CRC-32 `target`."""
    # For messages of one length the CRC is affine in their bits: solve for the 4 bytes.
    base = zlib.crc32(data + b"\0\0\0\0")
    columns = [zlib.crc32(data + (1 << i).to_bytes(4, "little")) ^ base for i in range(32)]
    rows = [(columns[i], 1 << i) for i in range(32)]
    want, solution = base ^ target, 0
    for bit in range(32):
        pivot = next(i for i in range(bit, 32) if rows[i][0] >> bit & 1)
        rows[bit], rows[pivot] = rows[pivot], rows[bit]
        for i in range(32):
            if i != bit and rows[i][0] >> bit & 1:
                rows[i] = (rows[i][0] ^ rows[bit][0], rows[i][1] ^ rows[bit][1])
    for bit in range(32):
        if want >> bit & 1:
            solution ^= rows[bit][1]
    forged = data + solution.to_bytes(4, "little")
    assert zlib.crc32(forged) == target
    return forged


def one_entry_zip(name, data):
    import io
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w") as z:
        z.writestr(entry(name, zipfile.ZIP_STORED), data)
    return buf.getvalue()


def prefixed_decoy(path):
    """Bytes before the archive hold a decoy of the same layout: its central record and
    local header sit where the archive's own offsets point when read from the file's start."""
    real = b"titre=Harmless unit"
    evil = forge_crc(b"titre=EVIL unit", zlib.crc32(real))
    good = one_entry_zip("titre.txt", real)
    bad = one_entry_zip("titre.txt", evil)
    open(path, "wb").write(bad[:bad.rindex(b"PK\x05\x06")] + good)


def lying_count(path, entries, declared):
    """A ZIP64 end record declaring `declared` entries in front of `entries` real ones."""
    plain_zip(path, [("f%03d.txt" % i, b"x") for i in range(entries)])
    data = open(path, "rb").read()
    end = data.rindex(b"PK\x05\x06")
    size, offset = struct.unpack("<II", data[end + 12:end + 20])
    zip64_end = end
    record = struct.pack("<IQHHIIQQQQ", 0x06064b50, 44, 0x031E, 45, 0, 0, declared, declared, size, offset)
    locator = struct.pack("<IIQI", 0x07064b50, 0, zip64_end, 1)
    tail = struct.pack("<IHHHHIIH", 0x06054b50, 0, 0, 0xFFFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0)
    open(path, "wb").write(data[:end] + record + locator + tail)


def crafted(out, outside):
    plain_zip(out + "/dotdot.zip", [("../x", b"escaped"), ("ok.txt", b"fine")])
    plain_zip(out + "/nested-dotdot.zip", [("a/../../x", b"escaped"), ("ok.txt", b"fine")])
    plain_zip(out + "/absolute.zip", [(outside + "/x", b"escaped"), ("ok.txt", b"fine")])
    with zipfile.ZipFile(out + "/symlink.zip", "w") as z:
        z.writestr(entry("link", zipfile.ZIP_STORED, 0o120777), outside.encode())
        z.writestr(entry("link/x"), b"escaped")
    # A link on its own: only its mode tells it from a file holding a path.
    with zipfile.ZipFile(out + "/symlink-alone.zip", "w") as z:
        z.writestr(entry("link", zipfile.ZIP_STORED, 0o120777), outside.encode())
        z.writestr(entry("ok.txt"), b"fine")
    import warnings
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        plain_zip(out + "/duplicate.zip", [("a.txt", b"first"), ("a.txt", b"second")])
    plain_zip(out + "/good.zip", [("a.txt", b"hello " * 1000), ("b/c.txt", b"world")])
    data = open(out + "/good.zip", "rb").read()
    open(out + "/truncated.zip", "wb").write(data[: len(data) // 2])
    # A stored entry with one byte changed after its checksum was written.
    with zipfile.ZipFile(out + "/badcrc.zip", "w") as z:
        z.writestr(entry("data.bin", zipfile.ZIP_STORED), b"0123456789" * 100)
    data = bytearray(open(out + "/badcrc.zip", "rb").read())
    offset = 30 + len("data.bin") + 500
    data[offset] ^= 0xFF
    open(out + "/badcrc.zip", "wb").write(bytes(data))
    plain_zip(out + "/bomb.zip", [("zeros.bin", b"\0" * (20 * 1024 * 1024))])
    # Metadata nested deep enough to overflow a naive DOM parser.
    plain_zip(out + "/deep-lom.zip", [("lom.xml", b"<lom:lom>" + b"<a>" * 100000 + b"</a>" * 100000 + b"</lom:lom>"),
                                      ("ok.txt", b"fine")])
    # Python's writer cuts names at a NUL: write a marker and patch it in.
    plain_zip(out + "/nul-name.zip", [("data/a.txt#hidden.png", b"hidden"), ("ok.txt", b"fine")])
    data = open(out + "/nul-name.zip", "rb").read()
    open(out + "/nul-name.zip", "wb").write(data.replace(b"data/a.txt#hidden.png", b"data/a.txt\0hidden.png"))
    plain_zip(out + "/control-name.zip", [("ok.txt", b"fine"), ("a\x01b.txt", b"odd")])
    plain_zip(out + "/newline-name.zip", [("ok.txt", b"fine"), ("a\nb.txt", b"odd")])
    # 8 MiB of zeros whose headers declare 8 MiB compressed (the stream is 8 KB). The
    # entry after it keeps the last read of the stream inside the file.
    import random
    plain_zip(out + "/lying-size.zip", [("zeros.bin", b"\0" * (8 << 20)),
                                        ("pad.bin", random.Random(1).randbytes(32768))])
    data = bytearray(open(out + "/lying-size.zip", "rb").read())
    central = data.index(b"PK\x01\x02")
    struct.pack_into("<I", data, 18, 8 << 20)
    struct.pack_into("<I", data, central + 20, 8 << 20)
    open(out + "/lying-size.zip", "wb").write(bytes(data))
    # Big enough a package that only the entry's own ratio can refuse it.
    plain_zip(out + "/bomb-padded.zip", [("zeros.bin", b"\0" * (20 << 20)),
                                         ("pad.bin", random.Random(2).randbytes(1 << 20))])
    # Each entry under the per-entry floor; together far beyond the archive's size.
    plain_zip(out + "/many-small-bombs.zip", [("z%03d.bin" % i, b"\0" * (256 * 1024)) for i in range(100)])
    plain_zip(out + "/many.zip", [("f%03d.txt" % i, b"x") for i in range(50)])
    lying_count(out + "/many-declared-few.zip", 50, (1 << 32) + 5)
    prefixed_decoy(out + "/prefixed-decoy.zip")
    # A deflated entry with one byte of its stream changed.
    plain_zip(out + "/badcrc-deflated.zip", [("data.txt", b"".join(b"ligne %d\n" % i for i in range(2000)))])
    data = bytearray(open(out + "/badcrc-deflated.zip", "rb").read())
    data[30 + len("data.txt") + 200] ^= 0x01
    open(out + "/badcrc-deflated.zip", "wb").write(bytes(data))
    # Headers laid out otherwise than ours: local extra fields the central directory does
    # not repeat, ZIP64 sizes, data descriptors after the data.
    payload = random.Random(3).randbytes(300 * 1024)
    text = b"".join(b"point %d\n" % i for i in range(20000))
    with zipfile.ZipFile(out + "/layouts.zip", "w") as z:
        info = entry("extra-stored.bin", zipfile.ZIP_STORED)
        info.extra = struct.pack("<HH", 0x7875, 11) + bytes([1, 4]) + struct.pack("<I", 0) + bytes([4]) + \
            struct.pack("<I", 0)
        z.writestr(info, payload)
        info = entry("extra-deflated.txt")
        info.extra = struct.pack("<HH", 0xCAFE, 5) + b"12345"
        z.writestr(info, text)
        with z.open(entry("zip64.bin", zipfile.ZIP_STORED), "w", force_zip64=True) as f:
            f.write(payload[:5000])
        with z.open(entry("zip64.txt"), "w", force_zip64=True) as f:
            f.write(text[:5000])
    with open(out + "/descriptors.zip", "wb") as raw:
        class Unseekable:
            def write(self, b):
                return raw.write(b)
            def flush(self):
                raw.flush()
        with zipfile.ZipFile(Unseekable(), "w") as z:
            z.writestr(entry("a.txt"), text)
            z.writestr(entry("b.bin", zipfile.ZIP_STORED), payload[:7000])


def wrong_uncompressed_sizes(out):
    """Archives whose headers declare an uncompressed size other than the data's, with the
    right checksum: only the size tells the entry is not what the archive says."""
    text = b"".join(b"ligne %d\n" % i for i in range(2000))
    for name, method, delta in (("size-larger-deflated.zip", zipfile.ZIP_DEFLATED, 1),
                                ("size-smaller-deflated.zip", zipfile.ZIP_DEFLATED, -1),
                                ("size-larger-stored.zip", zipfile.ZIP_STORED, 1),
                                ("size-smaller-stored.zip", zipfile.ZIP_STORED, -1)):
        path = out + "/" + name
        with zipfile.ZipFile(path, "w") as z:
            z.writestr(entry("data.txt", method), text)
            z.writestr(entry("ok.txt"), b"fine")
        data = bytearray(open(path, "rb").read())
        central = data.index(b"PK\x01\x02")
        # The first entry, in its local header (at 0) and in the central directory.
        struct.pack_into("<I", data, 22, len(text) + delta)
        struct.pack_into("<I", data, central + 24, len(text) + delta)
        open(path, "wb").write(bytes(data))


def main():
    if sys.argv[1] == "make":
        out, outside = sys.argv[2], sys.argv[3]
        independent_unit(out + "/independent.obx")
        crafted(out, outside)
        wrong_uncompressed_sizes(out)
    elif sys.argv[1] == "list":
        with zipfile.ZipFile(sys.argv[2]) as z:
            bad = z.testzip()
            entries = [[i.filename, i.compress_type, i.file_size, i.external_attr] for i in z.infolist()]
        print(json.dumps({"entries": entries, "bad": bad}))


if __name__ == "__main__":
    main()
