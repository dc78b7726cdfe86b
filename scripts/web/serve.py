#!/usr/bin/env python3
"""Serves the web build on loopback: python3 scripts/web/serve.py SITE_DIR [--port N].

Prints the page's address on its first line once it listens (port 0, the default, lets the
system choose a free one). A file with a compressed copy beside it (index.wasm.gz) is sent
compressed to browsers that accept gzip. Nothing is cached without asking, so that a new
build is seen at once (the service worker keeps the files for offline play).
"""
import argparse
import http.server
import os
import sys

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".json": "application/json",
         ".data": "application/octet-stream", ".svg": "image/svg+xml",
         ".html": "text/html; charset=utf-8"}


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        zipped = path + ".gz"
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if not (accepts and os.path.isfile(zipped)):
            return super().send_head()
        try:
            f = open(zipped, "rb")
        except OSError:
            return super().send_head()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.end_headers()
        return f

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], super().guess_type(path))

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=0)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        sys.exit(f"serve.py: there is no web build in {args.site} (scripts/setup.sh web builds it)")
    handler = lambda *a, **k: Handler(*a, directory=args.site, **k)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
