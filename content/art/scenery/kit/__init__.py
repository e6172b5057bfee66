"""The parts that places are made of. A standing part has its foot at (0, 0), with y downwards.

A part that is never twice the same takes a random generator first; a Scene passes its own.
"""
