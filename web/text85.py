# SPDX-License-Identifier: MIT
"""Writes a file as base-85 text for the page: 5 characters for every 4 bytes (base64 needs
5.33), the last group of n bytes as n + 1 characters. The alphabet is Python's b85 one with
&, <, > and ` replaced by , . / and : so that the text can stand in a JavaScript string inside
an HTML script element as it is. page.js decodes it.

Usage: python3 text85.py FILE"""
import base64
import sys

PYTHON = b"&<>`"
PAGE = b",./:"

data = open(sys.argv[1], "rb").read()
sys.stdout.write(base64.b85encode(data).translate(bytes.maketrans(PYTHON, PAGE)).decode("ascii"))
