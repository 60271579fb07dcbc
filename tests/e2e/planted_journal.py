#!/usr/bin/env python3
"""Writes a journal of 2 000 readings over 2023-2025 as the program saves them
(Windows-1252, CR LF), seeded so it is the same every run: each reading three
different cards, half of them Kipper readings; in 2025 card 07 is in 30 % of
the Kipper ones. usage: planted_journal.py PATH"""
import random, sys, datetime
rng = random.Random(33)
months = ["jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"]
start = datetime.date(2023, 1, 1)
days = (datetime.date(2025, 12, 31) - start).days + 1
dates = sorted(start + datetime.timedelta(days=rng.randrange(days)) for _ in range(2000))
with open(sys.argv[1], "wb") as f:
    for d in dates:
        deck = 3 if rng.random() < 0.5 else rng.choice([0, 1, 2, 4, 5, 6])
        if deck == 3 and d.year == 2025 and rng.random() < 0.30:
            cards = [7] + rng.sample([c for c in range(1, 37) if c != 7], 2)
            rng.shuffle(cards)
        else:
            cards = rng.sample(range(1, 37), 3)
        line = "%02d.%s.%02d (vraag) [%d] %02d %02d %02d" % (d.day, months[d.month - 1], d.year % 100, deck, *cards)
        f.write(line.encode("cp1252") + b"\r\n")
