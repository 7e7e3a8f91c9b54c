#!/usr/bin/env python3
"""A loopback link between the app and its services that fails, stalls and drops at random.

    faulty_link.py --upstream PORT [--seed N] [--share 0.3] [--longest-stall 6]

It listens on a free port of the loopback address and says so in its first line of output. Every connection
that arrives is read up to the end of its first request and then, at random, passed on, answered with an error
or with garbage, held for a while, cut short or dropped. Each request gets a connection of its own, so every
one is judged afresh. A WebSocket that is let through may be cut, flooded with garbage or held later on.

Standard input takes one command a line, each answered with a line of JSON: "calm" lets everything through,
"storm" starts the faults again, "counts" tells how many connections met each fault, or none, in a storm.
It ends with its input.
"""

import argparse
import asyncio
import collections
import json
import random
import socket
import struct
import sys

HTTP_FAULTS = {
    "pass": 0,
    "error": 3,
    "garbage": 3,
    "stall": 2,
    "hang": 1,
    "drop": 2,
    "cut": 2,
}
SOCKET_FAULTS = {
    "pass": 0,
    "refuse": 2,
    "hang": 1,
    "drop": 3,
    "garbage": 1,
    "stall": 2,
}
ERROR_STATUSES = [500, 501, 502, 503, 504, 507, 599]
WRONG_BODIES = [
    b"",
    b"null",
    b"[]",
    b"{}",
    b'{"',
    b'{"status": "OK", "data": null}',
    b'{"status": 7, "results": "many", "token": []}',
    b"<html><body>Bad gateway</body></html>",
    b"\xff\xfe\x00\x01 not text at all",
    b'[{"id": null, "name": 12}, 3, "x"]',
    b"9" * 400,
]


class Link:
    def __init__(self, upstream, seed, share, longest_stall):
        self.upstream = upstream
        self.random = random.Random(seed)
        self.share = share
        self.longest_stall = longest_stall
        self.stormy = True
        self.counts = collections.Counter()

    def choose(self, faults, what):
        """Counts only what happens in a storm."""
        if not self.stormy:
            return "pass"
        fault = "pass"
        if self.random.random() < self.share:
            kinds = [kind for kind in faults if faults[kind] > 0]
            fault = self.random.choices(kinds, [faults[kind] for kind in kinds])[0]
        self.counts[what + " " + fault] += 1
        return fault

    def stall_seconds(self):
        return self.random.uniform(0.2, self.longest_stall)

    async def serve(self, client_reader, client_writer):
        try:
            head = await client_reader.readuntil(b"\r\n\r\n")
            headers = parse_headers(head)
            if headers.get("upgrade", "").lower() == "websocket":
                await self.serve_socket(head, client_reader, client_writer)
            else:
                if headers.get("expect", "").lower() == "100-continue":
                    client_writer.write(b"HTTP/1.1 100 Continue\r\n\r\n")
                body = await read_body(client_reader, headers)
                await self.serve_request(head, body, client_writer)
        except (OSError, asyncio.IncompleteReadError, asyncio.LimitOverrunError, ValueError):
            pass
        finally:
            close(client_writer)

    async def serve_request(self, head, body, client_writer):
        fault = self.choose(HTTP_FAULTS, "request")
        if fault == "error":
            status = self.random.choice(ERROR_STATUSES)
            await answer(client_writer, status, self.random.choice(WRONG_BODIES))
        elif fault == "garbage":
            if self.random.random() < 0.2:
                client_writer.write(self.random.randbytes(self.random.randint(1, 300)))
                await client_writer.drain()
            else:
                await answer(client_writer, 200, self.random.choice(WRONG_BODIES))
        elif fault == "hang":
            await asyncio.sleep(self.stall_seconds())
        elif fault == "drop":
            reset(client_writer)
        else:
            reply = await self.forward(without_keep_alive(head) + body)
            if fault == "stall":
                await asyncio.sleep(self.stall_seconds())
            elif fault == "cut":
                reply = reply[: self.random.randint(0, max(0, len(reply) - 1))]
            client_writer.write(reply)
            await client_writer.drain()

    async def forward(self, request):
        reader, writer = await asyncio.open_connection("127.0.0.1", self.upstream)
        try:
            writer.write(request)
            await writer.drain()
            head = await reader.readuntil(b"\r\n\r\n")
            body = await read_body(reader, parse_headers(head), until_closed=True)
            return head + body
        finally:
            close(writer)

    async def serve_socket(self, head, client_reader, client_writer):
        fault = self.choose(SOCKET_FAULTS, "socket")
        if fault == "refuse":
            await answer(client_writer, self.random.choice(ERROR_STATUSES), b"")
            return
        if fault == "hang":
            await asyncio.sleep(self.stall_seconds())
            return

        upstream_reader, upstream_writer = await asyncio.open_connection("127.0.0.1", self.upstream)
        held = asyncio.Event()
        held.set()
        pumps = [
            asyncio.ensure_future(pump(client_reader, upstream_writer, None)),
            asyncio.ensure_future(pump(upstream_reader, client_writer, held)),
        ]
        try:
            upstream_writer.write(head)
            await upstream_writer.drain()
            if fault == "pass":
                await asyncio.wait(pumps, return_when=asyncio.FIRST_COMPLETED)
                return
            await asyncio.wait(pumps, timeout=self.random.uniform(0.2, 20), return_when=asyncio.FIRST_COMPLETED)
            if fault == "drop":
                reset(client_writer)
            elif fault == "garbage":
                client_writer.write(self.random.randbytes(self.random.randint(1, 200)))
                await client_writer.drain()
            elif fault == "stall":
                held.clear()
                await asyncio.sleep(self.stall_seconds())
                held.set()
                await asyncio.wait(pumps, return_when=asyncio.FIRST_COMPLETED)
        finally:
            for each in pumps:
                each.cancel()
            close(upstream_writer)

    def command(self, line):
        word = line.strip()
        if word == "calm":
            self.stormy = False
        elif word == "storm":
            self.stormy = True
        elif word != "counts":
            return {"ok": False, "error": "unknown command " + word}
        return {"ok": True, "counts": dict(sorted(self.counts.items()))}


def parse_headers(head):
    lines = head.decode("latin-1").split("\r\n")
    if len(lines[0].split(" ")) < 2:
        raise ValueError("not HTTP")
    headers = {}
    for line in lines[1:]:
        name, colon, value = line.partition(":")
        if colon:
            headers[name.strip().lower()] = value.strip()
    return headers


async def read_body(reader, headers, until_closed=False):
    if "chunked" in headers.get("transfer-encoding", "").lower():
        body = b""
        while True:
            size_line = await reader.readuntil(b"\r\n")
            size = int(size_line.split(b";")[0], 16)
            body += size_line + await reader.readexactly(size + 2)
            if size == 0:
                return body
    if "content-length" in headers:
        return await reader.readexactly(int(headers["content-length"]))
    return await reader.read() if until_closed else b""


def without_keep_alive(head):
    """The body follows at once, and the answer is the last thing on the connection."""
    lines = [line for line in head.split(b"\r\n") if not line.lower().startswith((b"connection:", b"expect:"))]
    return b"\r\n".join(lines[:1] + [b"Connection: close"] + lines[1:])


async def answer(writer, status, body):
    writer.write(
        b"HTTP/1.1 %d Trouble\r\nContent-Type: application/json\r\nContent-Length: %d\r\n"
        b"Connection: close\r\n\r\n%s" % (status, len(body), body)
    )
    await writer.drain()


async def pump(reader, writer, held):
    while data := await reader.read(65536):
        if held is not None:
            await held.wait()
        writer.write(data)
        await writer.drain()


def reset(writer):
    """Closes the connection as a failing network would: the peer sees a reset, not an orderly end."""
    peer = writer.get_extra_info("socket")
    if peer is not None:
        peer.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    writer.transport.abort()


def close(writer):
    if not writer.is_closing():
        writer.close()


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--upstream", type=int, required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--share", type=float, default=0.3, help="of connections that meet a fault")
    parser.add_argument("--longest-stall", type=float, default=6, help="in seconds")
    options = parser.parse_args()

    link = Link(options.upstream, options.seed, options.share, options.longest_stall)
    server = await asyncio.start_server(link.serve, "127.0.0.1", 0)
    print("127.0.0.1:%d" % server.sockets[0].getsockname()[1], flush=True)

    loop = asyncio.get_running_loop()
    commands = asyncio.StreamReader()
    await loop.connect_read_pipe(lambda: asyncio.StreamReaderProtocol(commands), sys.stdin)
    while line := await commands.readline():
        print(json.dumps(link.command(line.decode())), flush=True)
    server.close()


if __name__ == "__main__":
    asyncio.run(main())
