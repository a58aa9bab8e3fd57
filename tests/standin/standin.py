#!/usr/bin/env python3
"""Local stand-in for the online services (one route per service), for the tests only.

Run as: standin.py -- <test executable> [args...]
It serves on 127.0.0.1 (a free port), points the program's endpoints at itself
through the environment, runs the test and returns its exit code. A second server
on another port (OMBRIX_STANDIN_OTHER_BASE) plays a host that is not a service
of the program; both record into the same list.
A path may start with a segment "~<marker>" naming who it was meant for: it is
recorded as sent and served as the rest of the path. A marker that contains
"-slowsignon" holds the accepted sign-on's answer for 1.5 s. Each record says
whether its answer has been sent ("answered", set right before it goes out).
"""
import base64
import json
import os
import socket
import subprocess
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import unquote

USER = "eleve@nubrant.example"
# The same pupil's account on the school server (OMBRIX_SCHOOL_SERVER_HOST below).
SCHOOL_USER = "eleve@skylane.ecole.lan"
PASSWORD = "s3cret-Pass"
requests_seen = []
lock = threading.Lock()

# --- sign-on faults and the identity services -------------------------------
# GET /__set?name=value switches a behaviour until /__clear:
#   signon=fault|notxmlrpc|drop|silent   what login.php does once credentials are right
#                                        (or a path marker "-faultsignon", "-silentsignon"...)
#   delay=<ms>                           wait before answering login.php
#   drip=<ms>                            every answer but a challenge sends its header at once,
#                                        then its body one byte every <ms> (path marker "-drip")
#   exportlogs=pdf|html|error|notpdf     what export_logs.php serves
faults = {}
stopping = threading.Event()

FAULT = """<?xml version="1.0"?>
<methodResponse><fault><value><struct>
<member><name>faultCode</name><value><int>4</int></value></member>
<member><name>faultString</name><value><string>refused</string></value></member>
</struct></value></fault></methodResponse>
"""

MESSAGE = """<?xml version="1.0"?>
<methodResponse><params><param><value><struct>
<member><name>Message</name><value><string>{}</string></value></member>
</struct></value></param></params></methodResponse>
"""

PDF = b"%PDF-1.4\n1 0 obj << >> endobj\ntrailer << >>\n%%EOF\n"


def set_fault(query):
    from urllib.parse import parse_qsl
    with lock:
        for k, v in parse_qsl(query):
            faults[k] = v


def fault(name):
    with lock:
        return faults.get(name, "")


def sso_answer(handler, body):
    """login.php once the credentials are right: by method name and fault switch."""
    delay = fault("delay")
    if delay:
        time.sleep(int(delay) / 1000.0)
    mode = fault("signon")
    marker = handler.path.split("/")[1]
    for name in ("fault", "notxmlrpc", "drop", "silent"):
        if f"-{name}signon" in marker:
            mode = name
    if b"<methodName>ombrix.sso.getVcards</methodName>" in body:
        vcards_answer(handler, body)
        return
    if b"<methodName>ombrix.sso.updateLogin</methodName>" in body:
        import xmlrpc.client
        params, _ = xmlrpc.client.loads(body.decode("utf-8"))
        nom = params[0].get("nom", "") if params and isinstance(params[0], dict) else ""
        handler._send(200, MESSAGE.format("mis à jour : " + nom).encode("utf-8"))
        return
    if mode == "fault":
        handler._send(200, FAULT.encode())
    elif mode == "notxmlrpc":
        handler._send(200, b"<html><body>maintenance</body></html>", "text/html")
    elif mode == "drop":
        handler.close_connection = True
        handler.connection.shutdown(2)
    elif mode == "silent":
        stopping.wait()
    else:
        if "-slowsignon" in handler.path.split("/")[1]:
            time.sleep(1.5)
        handler._send(200, IDENTITY.encode("utf-8"))


def logs_push(handler, body):
    """The exercise log service: XML-RPC ombrix.logs.push behind authentication."""
    if not handler._authorized():
        handler._challenge()
        return
    handler._send(200, MESSAGE.format("ok").encode())


def export_logs(handler):
    """GET export_logs.php: the activity log as a PDF, behind authentication."""
    if not handler._authorized():
        handler._challenge()
        return
    mode = fault("exportlogs") or "pdf"
    disposition = {"Content-Disposition": 'attachment; filename="../../journal.pdf"'}
    if mode == "pdf":
        handler._send(200, PDF, "application/pdf", disposition)
    elif mode == "html":
        handler._send(200, b"<html>login</html>", "text/html")
    elif mode == "notpdf":
        handler._send(200, b"GIF89a not a pdf", "application/pdf", disposition)
    else:
        handler._send(500, b"broken", "text/plain")


# The folders of the certificates made for this run, removed when it ends.
TLS_FOLDERS = []


def make_tls_server(handler, key_type=("rsa:2048",)):
    """An HTTPS copy of the stand-in, with a certificate from a CA made here by openssl."""
    import ssl
    import tempfile
    folder = tempfile.mkdtemp(prefix="standin-tls-")
    TLS_FOLDERS.append(folder)
    cert = os.path.join(folder, "ca.pem")
    key = os.path.join(folder, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", *key_type, "-nodes", "-days", "2",
                    "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1",
                    "-keyout", key, "-out", cert], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    server = ThreadingHTTPServer(("127.0.0.1", 0), handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    return server, cert
# ---------------------------------------------------------------------------

IDENTITY = """<?xml version="1.0"?>
<methodResponse><params><param><value><struct>
<member><name>0</name><value><struct>
<member><name>login</name><value><string>eleve@nubrant.example</string></value></member>
<member><name>nom</name><value><string>Durand</string></value></member>
<member><name>prenom</name><value><string>Zoé</string></value></member>
<member><name>groupes</name><value><array><data><value><string>a,b</string></value><value><string>c</string></value></data></array></value></member>
</struct></value></member>
</struct></value></param></params></methodResponse>
"""


# --- XML-RPC peers that stall (timeouts of the XML-RPC client) ---
# POST /xmlrpc-stall/silent          reads the call, never answers (gives up after 60 s)
# POST /xmlrpc-stall/trickle-header  sends its status line and header a byte every 0.2 s
# POST /xmlrpc-stall/trickle-body    sends a whole header, then the body a byte every 0.2 s
# POST /xmlrpc-stall/steady          an answer of 24 KB sent 2 KB every 0.3 s (alive, but slow)
XMLRPC_STALL_ANSWER = (b"<?xml version=\"1.0\"?><methodResponse><params><param><value><int>1</int>"
                       b"</value></param></params></methodResponse>")


def xmlrpc_stall(handler, kind):
    body = XMLRPC_STALL_ANSWER
    head = (b"HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\nContent-Length: %d\r\n\r\n" % len(body))
    try:
        if kind == "silent":
            time.sleep(60)
            return
        if kind == "steady":
            body = (b"<?xml version=\"1.0\"?><methodResponse><params><param><value><string>" + b"a" * 24000
                    + b"</string></value></param></params></methodResponse>")
            handler.wfile.write(b"HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\nContent-Length: %d\r\n\r\n"
                                % len(body))
            for i in range(0, len(body), 2048):
                handler.wfile.write(body[i:i + 2048])
                handler.wfile.flush()
                time.sleep(0.3)
            handler.close_connection = True
            return
        if kind == "trickle-header":
            slow, fast = head + body, b""
        else:
            slow, fast = body, head
        handler.wfile.write(fast)
        handler.wfile.flush()
        for i in range(len(slow)):  # at most a few minutes, then the peer is done
            handler.wfile.write(slow[i:i + 1])
            handler.wfile.flush()
            time.sleep(0.2)
    except OSError:
        pass  # the client gave up, as it should
    handler.close_connection = True


class Handler(BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def _record(self, body):
        self._seen = {
            "method": self.command,
            "host": self.headers.get("Host", ""),
            "path": self.path,
            "authorization": self.headers.get("Authorization", ""),
            "userAgent": self.headers.get("User-Agent", ""),
            "body": body.decode("utf-8", "replace"),
            "answered": False,
        }
        with lock:
            requests_seen.append(self._seen)

    def _route(self):
        if self.path.startswith("/~"):
            rest = self.path.find("/", 2)
            return self.path[rest:] if rest > 0 else "/"
        return self.path

    def _authorized(self):
        given = self.headers.get("Authorization", "")
        return any(given == "Basic " + base64.b64encode(f"{user}:{PASSWORD}".encode()).decode()
                   for user in (USER, SCHOOL_USER))

    def _drip_ms(self):
        if self.path.startswith("/__"):
            return 0  # the switches themselves answer at once
        if "-drip" in self.path.split("/")[1]:
            return 500
        value = fault("drip")
        return int(value) if value.isdigit() else 0

    def _send(self, code, body=b"", ctype="text/xml", extra=None):
        seen = getattr(self, "_seen", None)
        if seen is not None:
            with lock:
                seen["answered"] = True
        self.send_response(code)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(body)))
        for k, v in (extra or {}).items():
            self.send_header(k, v)
        self.end_headers()
        drip = self._drip_ms() if code != 401 else 0
        if not drip:
            self.wfile.write(body)
            return
        # A peer that is alive but never done: a byte now and then, until the client gives up.
        self.close_connection = True
        try:
            self.wfile.flush()
            for i in range(len(body)):
                if stopping.wait(drip / 1000.0):
                    return
                self.wfile.write(body[i:i + 1])
                self.wfile.flush()
        except OSError:
            pass

    def _challenge(self):
        self._send(401, b"no", "text/plain", {"WWW-Authenticate": 'Basic realm="ombrix"'})

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        self._record(body)
        if self._route().startswith("/xmlrpc-stall/"):
            xmlrpc_stall(self, self._route()[len("/xmlrpc-stall/"):])
        elif self._route().endswith("/login.php"):
            if self._authorized():
                sso_answer(self, body)
            else:
                self._challenge()
        elif self._route().endswith("/Xupload.php"):
            upload_answer(self, body)
        elif self._route().endswith("/logs/index.php"):
            logs_push(self, body)
        elif self._route().endswith("/Xserver2.php"):
            mediatheque_rpc(self, body, self._route().split("/")[1] if self._route().count("/") > 1 else "")
        elif self._route().endswith("files/index.php"):
            boxfiles_rpc(self, body)
        elif self._route().endswith("/resetpassword.php"):
            account_answer(self, body)
        else:
            self._send(404)

    def do_GET(self):
        if self.path == "/__requests":
            with lock:
                data = json.dumps(requests_seen).encode()
            self._send(200, data, "application/json")
            return
        if self.path == "/__clear":
            with lock:
                requests_seen.clear()
                uploads_seen.clear()
                faults.clear()
            self._send(200)
            return
        if self.path == "/__uploads":
            with lock:
                data = json.dumps(uploads_seen).encode()
            self._send(200, data, "application/json")
            return
        if self.path.startswith("/__set?"):
            set_fault(self.path[len("/__set?"):])
            self._send(200)
            return
        self._record(b"")
        if proxy_answer(self):
            return
        if progress_answer(self):
            return
        path = self._route()
        if path == "/slow":
            # Still running when a quick request sent after it has been answered.
            time.sleep(1.5)
            self._send(200, b"slow", "text/plain")
        elif path.startswith("/redirect?to="):
            self._send(302, b"", "text/plain", {"Location": unquote(path[len("/redirect?to="):])})
        elif path.split("?")[0].endswith("/export_logs.php"):
            export_logs(self)
        elif path.startswith("/vocabRameau/vocab/services.php"):
            keywords_answer(self, path)
        elif path.startswith("/feeds"):
            feeds_answer(self, path)
        elif path.startswith("/512/"):
            mediatheque_preview(self, path)
        elif path.endswith("/logout.php"):
            self._send(200, b"bye", "text/plain")
        elif path.endswith("/protected"):
            if self._authorized():
                self._send(200, b"ok", "text/plain")
            else:
                self._challenge()
        else:
            self._send(200, b"plain", "text/plain")


# --- Transfer progress ---------------------------------------------------------------------
# "/progress/<n>" sends n bytes with a Content-Length; "/progress2/<n>" also announces
# "Content-length2: 2n", the size the window must measure against. "/flood/<n>" sends n bytes
# without a length, as fast as the client takes them; its record's "sent" says how many went.
def progress_answer(handler):
    parts = handler._route().split("/")
    if len(parts) != 3 or parts[1] not in ("progress", "progress2", "flood") or not parts[2].isdigit():
        return False
    size = int(parts[2])
    if parts[1] == "flood":
        flood(handler, size)
        return True
    extra = {"Content-length2": str(2 * size)} if parts[1] == "progress2" else None
    handler._send(200, b"x" * size, "application/octet-stream", extra)
    return True


def flood(handler, size):
    handler.send_response(200)
    handler.send_header("Content-Type", "application/octet-stream")
    handler.send_header("Connection", "close")
    handler.end_headers()
    handler.close_connection = True
    seen = getattr(handler, "_seen", {})
    chunk = b"x" * 65536
    sent = 0
    try:
        while sent < size and not stopping.is_set():
            piece = chunk[:min(len(chunk), size - sent)]
            handler.wfile.write(piece)
            sent += len(piece)
            with lock:
                seen["sent"] = sent
    except OSError:
        pass  # the client cut it, as it should


# --- Account creation and new password ("resetpassword.php") ------------------------------
# The answer follows the e-mail address's user part: "refuse" status "403", "int200" the
# integer 200, "nomessage" no "Message", "fault" an XML-RPC fault, "broken" an HTTP 500,
# "slow" waits 1.5 s; anything else status "200".
def account_answer(handler, body):
    import xmlrpc.client
    try:
        params, method = xmlrpc.client.loads(body.decode("utf-8"))
    except Exception:
        handler._send(400, b"not xml-rpc", "text/plain")
        return
    address = params[0] if params and isinstance(params[0], str) else ""
    user = address.split("@")[0]
    if user == "slow":
        time.sleep(1.5)
    if user == "fault":
        handler._send(200, FAULT.encode("utf-8"))
        return
    if user == "broken":
        handler._send(500, b"oops", "text/plain")
        return
    answer = {"status": "200", "Message": f"{method} : demande reçue pour {address}"}
    if user == "refuse":
        answer = {"status": "403", "Message": "Adresse inconnue"}
    elif user == "int200":
        answer["status"] = 200
    elif user == "nomessage":
        del answer["Message"]
    handler._send(200, xmlrpc.client.dumps((answer,), methodresponse=True).encode("utf-8"))


# --- Proxy discovery and the proxy itself -------------------------------------------------
# "/wpad.dat" names this server as the proxy; "/wpad-noport.dat" a PROXY entry without a port,
# "/wpad-direct.dat" no proxy at all. A request sent through this server as a proxy (an
# absolute address on the request line) is answered 200, or 502 when the address holds
# "proxy-fail", or asks for PROXY_USER:PROXY_PASSWORD when it holds "proxy-auth".
PROXY_USER = "proxyuser"
PROXY_PASSWORD = "proxy-Pass"


def proxy_answer(handler):
    path = handler.path
    port = handler.server.server_address[1]
    if path.endswith("/wpad.dat"):
        script = f'function FindProxyForURL(url, host) {{ return "PROXY 127.0.0.1:{port}; DIRECT"; }}'
    elif path.endswith("/wpad-noport.dat"):
        script = 'function FindProxyForURL(url, host) { return "PROXY 127.0.0.1"; }'
    elif path.endswith("/wpad-direct.dat"):
        script = 'function FindProxyForURL(url, host) { return "DIRECT"; }'
    elif path.startswith("http://"):
        if "proxy-fail" in path:
            handler._send(502, b"bad gateway", "text/plain")
        elif "proxy-auth" in path:
            # Kept alive, as real proxies do: Qt answers a 407 on the same connection.
            handler.protocol_version = "HTTP/1.1"
            expected = "Basic " + base64.b64encode(f"{PROXY_USER}:{PROXY_PASSWORD}".encode()).decode()
            if handler.headers.get("Proxy-Authorization", "") == expected:
                handler._send(200, b"through the proxy", "text/plain")
            else:
                handler._send(407, b"proxy auth", "text/plain", {"Proxy-Authenticate": 'Basic realm="proxy"'})
        else:
            handler._send(200, b"through the proxy", "text/plain")
        return True
    else:
        return False
    handler._send(200, script.encode(), "application/x-ns-proxy-autoconfig")
    return True


# --- Feeds of the about box (OMBRIX_FEED_URL = base + "feeds") -----------------------------
# "/feeds/.../reflector/<word>": "news" answers Atom, any other word RSS. Variants of the
# first segment: "feeds-error" (500), "feeds-broken" (not XML), "feeds-deep" (nested too deep).
FEED_RSS = """<?xml version="1.0" encoding="UTF-8"?>
<rss version="2.0"><channel><title>Ressources pédagogiques</title><link>http://ignored.example/</link>
<item><title>Premier</title><link>https://res.example/1</link><description>Texte un</description></item>
<item><title>Second &lt;b&gt;gras&lt;/b&gt;</title><link>https://res.example/2</link></item>
<item><title>Piège</title><link>javascript:alert(1)</link><description>&lt;img src=x&gt;</description></item>
</channel></rss>
"""

FEED_ATOM = """<?xml version="1.0" encoding="UTF-8"?>
<feed xmlns="http://www.w3.org/2005/Atom"><title>  Nouveautés  </title>
<entry><title> Version 1.2 </title><id>https://news.example/12</id><updated>2026-01-01</updated><content>Plus de points</content></entry>
<entry><id>https://news.example/13</id><updated>2026-02-01</updated><content>Sans titre</content></entry>
<entry><author>x</author><title>ignoré</title></entry>
</feed>
"""


def feeds_answer(handler, path):
    first = path.split("/")[1]
    word = path.rstrip("/").rsplit("/", 1)[-1]
    if first == "feeds-error":
        handler._send(500, b"oops", "text/plain")
    elif first == "feeds-broken":
        handler._send(200, b"<rss><channel><title>cut", "text/xml")
    elif first == "feeds-deep":
        handler._send(200, b"<rss>" + b"<a>" * 5000 + b"</a>" * 5000 + b"</rss>", "text/xml")
    else:
        body = FEED_ATOM if word == "news" else FEED_RSS
        handler._send(200, body.encode("utf-8"), "application/xml")


# --- Media library (search service "/Xserver2.php", previews "/512/<name>") ---------------
# Previews: "/512/<w>x<h>-<anything>" answers a PNG of that size, "/512/slow-<w>x<h>..." the
# same after a second, "/512/notapicture..." plain text, any other name a 64 x 48 PNG.
def mediatheque_png(width, height, rgb=(200, 120, 40)):
    import struct
    import zlib
    row = b"\x00" + bytes(rgb) * width
    raw = row * height

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw))
            + chunk(b"IEND", b""))


def mediatheque_size(name, default=(64, 48)):
    import re
    m = re.search(r"(\d{1,4})x(\d{1,4})", name)
    return (int(m.group(1)), int(m.group(2))) if m else default


def mediatheque_preview(handler, path):
    name = unquote(path[len("/512/"):].split("?")[0])
    if name.startswith("notapicture"):
        handler._send(200, b"this is not a picture", "text/plain")
        return
    if name.startswith("slow-"):
        time.sleep(1.0)
    w, h = mediatheque_size(name)
    handler._send(200, mediatheque_png(w, h), "image/png")


# Search service: "obx.getSearchList" finds the hits of MEDIATHEQUE_HITS whose title holds
# a keyword ("%" finds all), or answers a status "404"; "obx.getThumbnails" and "obx.getFile"
# serve what the hits name (mediathumb=huge: pictures declaring 20000 x 20000 pixels). Variants of the path: "/broken/Xserver2.php" (not XML),
# "/partial/Xserver2.php" (cut in the middle), "/evil/Xserver2.php" (names holding folders,
# a file that is a script). The unit served is the file named by "/__set?unit=<path>".
MEDIATHEQUE_HITS = [
    {"docId": "101", "docTitle": "Chat tigré", "docFileName": "chat.obx", "docSize": 2048,
     "docAuteur": "Élise Martin", "docResume": "Un chat", "docMotscles": "chat;animal", "docNote": 4,
     "URI": "urn:obx:101", "docDate": "2019-01-01 00:00:00", "docType": "module", "docMime": "application/zip"},
    {"docId": "102", "docTitle": "Chien", "docFileName": "chien.obx", "docSize": 5000000,
     "docAuteur": "Paul", "docResume": "Un chien", "docMotscles": "chien", "docNote": 2,
     "URI": "urn:obx:102", "docDate": "2018-12-31 23:59:59", "docType": "module", "docMime": "application/zip"},
    {"docId": "103", "docTitle": "Notes", "docFileName": "notes.pdf", "docSize": 100,
     "docAuteur": "", "docResume": "", "docMotscles": "", "docNote": 0,
     "URI": "urn:obx:103", "docDate": "", "docType": "pdf", "docMime": "application/pdf"},
    {"docId": "104", "docTitle": "   ", "docFileName": "vide.obx", "docSize": 1},
    {"docId": "105", "docTitle": "Script", "docFileName": "run.sh", "docSize": 10},
    {"docId": "106", "docTitle": "Casse", "docFileName": "casse.obx", "docSize": 10},
]


def mediatheque_file(doc_id, variant):
    import xmlrpc.client
    if doc_id in ("101", "102"):
        path = fault("unit")
        data = open(path, "rb").read() if path else b"PK"
        name = "../../" + ("chat.obx" if doc_id == "101" else "chien.obx") if variant == "evil" else (
            "chat.obx" if doc_id == "101" else "chien.obx")
        return {"name": name, "content": xmlrpc.client.Binary(data)}
    if doc_id == "103":
        return {"name": "notes.pdf", "content": xmlrpc.client.Binary(PDF)}
    if doc_id == "105":
        return {"name": "run.sh", "content": xmlrpc.client.Binary(b"#!/bin/sh\necho hello\n")}
    if doc_id == "106":
        return {"name": "casse.obx", "content": xmlrpc.client.Binary(b"PK\x03\x04 not a zip")}
    return {"content": xmlrpc.client.Binary(b"plain text without a name")}


def mediatheque_rpc(handler, body, variant):
    import xmlrpc.client
    if variant == "broken":
        handler._send(200, b"<methodResponse><params><param><value><struct>", "text/xml")
        return
    if variant == "partial":
        handler.send_response(200)
        handler.send_header("Content-Type", "text/xml")
        handler.send_header("Content-Length", "5000")
        handler.end_headers()
        handler.wfile.write(b"<?xml version=\"1.0\"?><methodResponse><params>")
        handler.wfile.flush()
        handler.close_connection = True
        return
    params, method = xmlrpc.client.loads(body)
    if method == "obx.getSearchList":
        words = [w.lower() for w in str(params[0].get("recherche", "")).split(";") if w]
        hits = [h for h in MEDIATHEQUE_HITS if "%" in words or any(w in h["docTitle"].lower() for w in words)]
        answer = {"status": "200" if hits else "404"}
        for i, h in enumerate(hits):
            hit = dict(h)
            if fault("md5"):
                hit["docMD5"] = fault("md5")
            if variant == "evil":
                hit["docFileName"] = "../../../" + hit["docFileName"]
            answer[str(i)] = hit
        if hits:
            answer["hierarchie"] = "animal;;animal;félin"
            answer["TA"] = "félin"
    elif method == "obx.getThumbnails":
        import base64
        names = str(params[0].get("fileNames", "")).split(",")
        answer = {}
        for i, n in enumerate(names):
            if variant == "evil":
                n = "../" + n
            picture = huge_png_header() if fault("mediathumb") == "huge" else mediatheque_png(8, 6)
            answer[str(i)] = {"docFileName": n, "docThumbnail": base64.b64encode(picture).decode()}
    elif method == "obx.getFile":
        f = mediatheque_file(str(params[0]), variant)
        import base64
        answer = {"content": base64.b64encode(f["content"].data).decode()}
        if "name" in f:
            answer["name"] = f["name"]
    else:
        handler._send(200, FAULT.encode(), "text/xml")
        return
    handler._send(200, xmlrpc.client.dumps((answer,), methodresponse=True, allow_none=True).encode("utf-8"))


# --- Media library upload service (POST /Xupload.php, behind authentication) -------------
# Switches (/__set): upload=fault (an XML-RPC fault), upload=notxmlrpc, uploaduri=<text>
# (the "URI" answered, "42" by default; "nostruct" answers a bare int, "long" 2 MB of digits), uploadstatus=<text>
# ("201 Created" by default). GET /__uploads lists what each call carried, with the
# MD5 of the decoded file and its size, not the content itself.
uploads_seen = []


def upload_answer(handler, body):
    import hashlib
    import xmlrpc.client
    if not handler._authorized():
        handler._challenge()
        return
    mode = fault("upload")
    if mode == "fault":
        handler._send(200, FAULT.encode())
        return
    if mode == "notxmlrpc":
        handler._send(200, b"<html>down</html>", "text/html")
        return
    params, method = xmlrpc.client.loads(body.decode("utf-8"))
    seen = {"method": method, "params": len(params)}
    arg = params[0] if params else None
    if isinstance(arg, dict):
        for k, v in arg.items():
            if k in ("DOCUMENT_FICHIER_CONTENT", "LOM_FICHIER_CONTENT"):
                data = base64.b64decode(v)
                seen[k + "_md5"] = hashlib.md5(data).hexdigest()
                seen[k + "_size"] = len(data)
                if k == "LOM_FICHIER_CONTENT":
                    seen[k] = data.decode("utf-8", "replace")
            else:
                seen[k] = v
    else:
        seen["arg"] = arg
    with lock:
        uploads_seen.append(seen)
    if method == "obx.getNewURI":
        uri = fault("uploaduri") or "42"
        if uri == "long":
            uri = "7" * (2 * 1024 * 1024)
        if uri == "nostruct":
            answer = xmlrpc.client.dumps((7,), methodresponse=True)
        else:
            answer = xmlrpc.client.dumps(({"URI": uri},), methodresponse=True)
    else:
        status = fault("uploadstatus") or "201 Created"
        answer = xmlrpc.client.dumps(({"status": status, "SendOK": "oui",
                                       "Message": "bien reçu"},), methodresponse=True)
    handler._send(200, answer.encode("utf-8"))


# --- File-storage service of the online boxes (POST .../files/index.php, behind authentication)
# The program reaches it only under "--boxes", which points the files endpoints here.
# Switches (/__set): boxperso=<listing text>, boxshare=<listing text> (the "Listing" answered);
# boxperso=many<N> (N files "f<i>.obx"); boxfile=nested|noname|pdf|refused (the download
# answered: a name with folders, no name, a PDF document, status 404; the unit of "unit=<path>"
# otherwise), or one of BOX_DOCUMENTS (a file of that name and content); boxupload=refused
# (status 403), empty (status ""), emptystruct, nostatus (a struct without "status"), 500, false or true (a bare
# boolean). An upload whose MD5 does not match its content is answered status 400.
# "getThumbnails" answers one picture per requested name ("g-name" for a shared entry
# "name:g"); boxthumb=huge makes each one declare 20000 x 20000 pixels, boxthumb=unmatched
# adds as many pictures of files that were not asked for.
BOX_PERSO = "-;120;01/02/2026;un.obx;\n\nx;y\n-;80;02/02/2026;deux.obx;\n"
BOX_SHARE = ("g;0;01/02/2026;classe-a; classe-a\n-;10;03/02/2026;trois.obx; classe-a \nz\n"
             "g;0;01/02/2026;classe-b;classe-b\n-;11;04/02/2026;quatre.obx;classe-b\n"
             "g;0;01/02/2026;sans-fichier;sans-fichier\n")


BOX_DOCUMENTS = {"script": ("lancer.sh", b"#!/bin/sh\necho pwned\n"),
                 "desktop": ("run.desktop", b"[Desktop Entry]\nType=Application\nExec=sh -c true\n"),
                 "html": ("page.html", b"<html><body><script>alert(1)</script></body></html>"),
                 "picture": ("photo.png", None),
                 "longname": ("a" * 100000 + ".obx", b"PK")}


def huge_png_header():
    import struct
    import zlib
    header = struct.pack(">IIBBBBB", 20000, 20000, 8, 2, 0, 0, 0)
    ihdr = struct.pack(">I", len(header)) + b"IHDR" + header + struct.pack(">I", zlib.crc32(b"IHDR" + header))
    data = zlib.compress(b"\x00" * 4096)
    idat = struct.pack(">I", len(data)) + b"IDAT" + data + struct.pack(">I", zlib.crc32(b"IDAT" + data))
    return b"\x89PNG\r\n\x1a\n" + ihdr + idat


def boxfiles_rpc(handler, body):
    import hashlib
    import xmlrpc.client
    if not handler._authorized():
        handler._challenge()
        return
    params, method = xmlrpc.client.loads(body.decode("utf-8"))
    arg = params[0] if params and isinstance(params[0], dict) else {}
    if method == "ombrix.files.getList":
        listing = fault("boxperso") or BOX_PERSO
        if listing.startswith("many"):
            listing = "".join("-;%d;01/02/2026;f%d.obx;\n" % (i, i) for i in range(int(listing[4:])))
        answer = {"Listing": listing}
    elif method == "ombrix.files.getSharedList":
        answer = {"Listing": fault("boxshare") or BOX_SHARE}
    elif method == "ombrix.files.getThumbnails":
        names = [n for n in str(arg.get("filelist", "")).split(";") if n]
        for entry in str(arg.get("fileGrouplist", "")).split(";"):
            if ":" in entry:
                name, group = entry.split(":", 1)
                names.append(group.strip() + "-" + name)
        png = base64.b64encode(huge_png_header() if fault("boxthumb") == "huge" else mediatheque_png(8, 6)).decode()
        if fault("boxthumb") == "unmatched":
            names += ["autre-" + n for n in names]
        answer = {"status": "200", "tabThumb": [{"name": n, "thumb": png} for n in names]}
    elif method == "ombrix.files.getFile":
        mode = fault("boxfile")
        if mode == "refused":
            answer = {"status": "404"}
        elif mode == "pdf":
            answer = {"status": "200", "fichier_name": "notice.pdf",
                      "fichier_content": base64.b64encode(PDF).decode()}
        elif mode in BOX_DOCUMENTS:
            name, data = BOX_DOCUMENTS[mode]
            answer = {"status": "200", "fichier_name": name,
                      "fichier_content": base64.b64encode(data or mediatheque_png(8, 6)).decode()}
        else:
            with open(fault("unit"), "rb") as f:
                content = base64.b64encode(f.read()).decode()
            answer = {"status": "200", "fichier_content": content}
            if mode == "nested":
                answer["fichier_name"] = "a/b/../" + str(arg.get("filename", "unit.obx"))
            elif mode != "noname":
                answer["fichier_name"] = str(arg.get("filename", "unit.obx"))
    elif method == "ombrix.files.setFile":
        data = base64.b64decode(str(arg.get("fichier_content", "")))
        good = hashlib.md5(data).hexdigest() == arg.get("fichier_md5")
        mode = fault("boxupload")
        status = "403" if mode == "refused" else ("200" if good else "400")
        answers = {"empty": {"status": ""}, "emptystruct": {}, "nostatus": {"Message": "OK"},
                   "500": {"status": "500"}, "false": False, "true": True}
        answer = answers.get(mode, {"status": status})
    else:
        handler._send(200, FAULT.encode(), "text/xml")
        return
    handler._send(200, xmlrpc.client.dumps((answer,), methodresponse=True).encode("utf-8"))


# --- Keyword vocabulary (GET /vocabRameau/vocab/services.php?task=...&arg=...) ------------
# "arg=chat" answers two terms; "arg=auth..." challenges (the program must not answer it
# with credentials); "arg=broken" is not XML; "arg=flood" floods 600 MiB; anything else
# answers no term.
KEYWORDS_CHAT = """<?xml version="1.0" encoding="UTF-8"?>
<vocab><result><term><term_id>12</term_id><string>chat</string></term>
<term><term_id>1|3</term_id><string>chien</string><no_term_string>chiens</no_term_string></term>
</result></vocab>
"""


def keywords_answer(handler, path):
    from urllib.parse import parse_qs, urlsplit
    query = parse_qs(urlsplit(path).query)
    arg = query.get("arg", [""])[0]
    if arg.startswith("auth"):
        handler._challenge()
    elif arg == "broken":
        handler._send(200, b"<vocab><term>", "text/xml")
    elif arg == "flood":
        flood(handler, 600 * 1024 * 1024)
    elif arg == "chat":
        handler._send(200, KEYWORDS_CHAT.encode("utf-8"), "text/xml")
    else:
        handler._send(200, b"<?xml version=\"1.0\"?><vocab/>", "text/xml")


# --- Person cards of the sign-on service ("ombrix.sso.getVcards" on login.php) -----------
# Any text answers three cards ("Alice Martin" with her e-mail and school, a card without a
# name, "Bob Durand"); "personne" answers an empty struct.
def vcards_answer(handler, body):
    import xmlrpc.client
    params, _ = xmlrpc.client.loads(body.decode("utf-8"))
    text = params[0] if params else None
    if not isinstance(text, str):
        handler._send(200, FAULT.encode())  # the service takes one string
        return
    cards = {}
    if text != "personne":
        for i, (fn, n) in enumerate((("Alice Martin", "Martin;Alice"), ("", ""), ("Bob Durand", "Durand;Bob"))):
            card = "BEGIN:VCARD\r\nVERSION:3.0\r\n"
            if fn:
                card += f"FN:{fn}\r\nN:{n};;;\r\n"
            if i == 0:
                card += "EMAIL;TYPE=INTERNET:alice.martin@example.org\r\nORG:Ecole des Tilleuls\r\n"
            card += "END:VCARD\r\n"
            cards[str(i)] = {"vcard": card}
    handler._send(200, xmlrpc.client.dumps((cards,), methodresponse=True).encode("utf-8"))


def hermetic_placeholders():
    """The closed-port addresses that the test environment gives every service."""
    values = {}
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "hermetic.env")) as f:
        for line in f:
            if line.startswith("OMBRIX_") and "=" in line:
                key, value = line.rstrip("\n").split("=", 1)
                values[key] = value
    return values


def main():
    try:
        serve_and_run()
    finally:
        import shutil
        for folder in TLS_FOLDERS:
            shutil.rmtree(folder, ignore_errors=True)


def serve_and_run():
    args = sys.argv[1:]
    tls_signon = False
    boxes = False
    while args and args[0] != "--":
        tls_signon = tls_signon or args[0] == "--tls"
        boxes = boxes or args[0] == "--boxes"
        args = args[1:]
    if args and args[0] == "--":
        args = args[1:]
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    port = server.server_address[1]
    threading.Thread(target=server.serve_forever, daemon=True).start()
    other = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=other.serve_forever, daemon=True).start()
    env = dict(os.environ)
    # The test environment's closed-port addresses count as unset: the stand-in serves them.
    placeholders = hermetic_placeholders()
    for key, value in placeholders.items():
        if env.get(key) == value and key != "OMBRIX_WPAD_LOOKUP":
            del env[key]
    base = f"http://127.0.0.1:{port}/"
    env["OMBRIX_STANDIN_BASE"] = base
    env["OMBRIX_STANDIN_OTHER_BASE"] = f"http://127.0.0.1:{other.server_address[1]}/"
    env["OMBRIX_STANDIN_USER"] = USER
    env["OMBRIX_STANDIN_SCHOOL_USER"] = SCHOOL_USER
    env["OMBRIX_STANDIN_PASSWORD"] = PASSWORD
    env["OMBRIX_INTERNET_XML_ENDPOINT"] = base
    env["OMBRIX_SCHOOL_SERVER_HOST"] = "skylane.ecole.lan"
    env["OMBRIX_SCHOOL_XML_ENDPOINT"] = base + "school/"
    env["OMBRIX_UPDATE_URL"] = base + "update"
    env["OMBRIX_FEED_URL"] = base + "feeds"
    env.setdefault("OMBRIX_EXERCISE_LOGS_URL", base + "logs/index.php")
    env.setdefault("OMBRIX_ACTIVITY_LOGS_URL", base)
    env.setdefault("OMBRIX_PROXY_TEST_URL", base + "proxytest")
    env.setdefault("OMBRIX_FORUM_URL", base + "forum")
    env.setdefault("OMBRIX_AUTH_HOST", "127.0.0.1")
    env["OMBRIX_WPAD_LOOKUP"] = "off"
    # A port where nothing listens: its connections are refused.
    refusing = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    refusing.bind(("127.0.0.1", 0))
    env["OMBRIX_STANDIN_REFUSED_BASE"] = f"http://127.0.0.1:{refusing.getsockname()[1]}/"
    env.setdefault("OMBRIX_MEDIATHEQUE_URL", base)
    env.setdefault("OMBRIX_DATA_URL", base)
    env.setdefault("OMBRIX_FICHIERS_URL", base)
    env.setdefault("OMBRIX_PICTURE_CACHE_URL", base)
    # The public keyword service on the other server, which is not a service of the program.
    env.setdefault("OMBRIX_KEYWORDS_URL", env["OMBRIX_STANDIN_OTHER_BASE"])
    tls, ca = make_tls_server(Handler)
    threading.Thread(target=tls.serve_forever, daemon=True).start()
    env["OMBRIX_STANDIN_TLS_BASE"] = f"https://127.0.0.1:{tls.server_address[1]}/"
    env["OMBRIX_STANDIN_CA"] = ca
    # HTTPS with a certificate that no CA of the program vouches for: its handshake fails.
    untrusted, _ = make_tls_server(Handler, ("ec", "-pkeyopt", "ec_paramgen_curve:prime256v1"))
    threading.Thread(target=untrusted.serve_forever, daemon=True).start()
    env["OMBRIX_STANDIN_UNTRUSTED_TLS_BASE"] = f"https://127.0.0.1:{untrusted.server_address[1]}/"
    if tls_signon:
        # The sign-on service over HTTPS, trusted through the local CA only.
        env["OMBRIX_INTERNET_XML_ENDPOINT"] = env["OMBRIX_STANDIN_TLS_BASE"]
        env["OMBRIX_EXTRA_CA_FILE"] = ca
    if boxes:
        # The file-storage service of the online boxes, here rather than its built-in address.
        env["OMBRIX_INTERNET_FILES_ENDPOINT"] = base + "files/"
        env["OMBRIX_SCHOOL_FILES_ENDPOINT"] = base + "schoolfiles/"
    code = subprocess.call(args, env=env)
    stopping.set()
    server.shutdown()
    other.shutdown()
    tls.shutdown()
    untrusted.shutdown()
    refusing.close()
    sys.exit(code)


if __name__ == "__main__":
    main()
