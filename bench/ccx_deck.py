#!/usr/bin/env python3
"""Writes the CalculiX input deck of a nalvik.txt: the same nodes, elements,
fixings and nodal forces, as plane-strain CPE3 or CPE4 elements whose material
constants make them plane-stress elements: E' = E (1 + 2 nu) / (1 + nu)^2 and
nu' = nu / (1 + nu) give the plane-stress matrix E / (1 - nu^2) [[1, nu],
[nu, 1]], shear E / (2 (1 + nu)). The thickness is the section's. CalculiX
takes only the last record of a node's fixing, as nalvik_tri does.

Given tombrel's init_heat.txt and result_brundel.txt as well, the deck is
tombrel's model instead: one material (the last record) for every element,
fixings by flags of at least 1, the node temperatures against the reference
temperature T0, and the expansion coefficient alpha' = alpha (1 + nu) / (1 +
2 nu), under which the plane-strain element's thermal stress E' alpha' dT /
(1 - 2 nu') equals the plane-stress E alpha dT / (1 - nu) of tombrel's
elements. The one integration point of CPE3 takes the mean of its three node
temperatures, as tombrel's elements do. The stresses are printed beside the
displacements, as tombrel writes both.
usage: ccx_deck.py nalvik.txt 3|4 > model.inp
       ccx_deck.py nalvik.txt 3 init_heat.txt result_brundel.txt > model.inp"""
import sys

tokens = open(sys.argv[1]).read().split()
k = int(sys.argv[2])
thermal = len(sys.argv) > 4
pos = 0


def take(count):
    global pos
    out = tokens[pos:pos + count]
    pos += count
    return out


np_, nm, ne, nb, nf = (int(t) for t in take(5))
nodes = [take(3)[1:] for _ in range(np_)]
materials = [[float(v) for v in take(4)[1:]] for _ in range(nm)]
elements = []
for _ in range(ne):
    rec = take(k + 2)
    elements.append(([int(v) for v in rec[1:k + 1]], int(rec[k + 1])))
bounds = {}
for _ in range(nb):
    n, ix, iy, u, v = take(5)
    bounds[int(n)] = (int(ix), int(iy), float(u), float(v))
loads = {}
for _ in range(nf):
    n, fx, fy = take(3)
    loads[int(n)] = (float(fx), float(fy))  # a later record replaces an earlier one

if thermal:
    # one material set for every element, the last record's
    materials = [materials[-1]]
    elements = [(ns, 1) for ns, _ in elements]
    t0, _, alpha = (float(v) for v in open(sys.argv[3]).read().split()[:3])
    temps = [float(row.split()[1]) for row in open(sys.argv[4]) if row.strip()]
held = (lambda flag: flag >= 1) if thermal else (lambda flag: flag != 0)

out = ["*HEADING", "nalvik.txt as plane-strain elements with plane-stress constants",
       "*NODE, NSET=NALL"]
out += ["%d, %s, %s, 0" % (i + 1, x, y) for i, (x, y) in enumerate(nodes)]
kind = "CPE3" if k == 3 else "CPE4"
for m in range(nm):
    members = [(e + 1, el[0]) for e, el in enumerate(elements) if el[1] == m + 1]
    if not members:
        continue
    out.append("*ELEMENT, TYPE=%s, ELSET=E%d" % (kind, m + 1))
    out += ["%d, %s" % (e, ", ".join(str(n) for n in ns)) for e, ns in members]
for m, (e, nu, t) in enumerate(materials):
    if not any(el[1] == m + 1 for el in elements):
        continue
    out += ["*MATERIAL, NAME=M%d" % (m + 1), "*ELASTIC",
            "%.17g, %.17g" % (e * (1 + 2 * nu) / (1 + nu) ** 2, nu / (1 + nu))]
    if thermal:
        # CalculiX reads a field of at most 20 characters
        out += ["*EXPANSION", "%.15g" % (alpha * (1 + nu) / (1 + 2 * nu))]
    out += ["*SOLID SECTION, ELSET=E%d, MATERIAL=M%d" % (m + 1, m + 1), "%.17g" % t]
if thermal:
    out += ["*INITIAL CONDITIONS, TYPE=TEMPERATURE", "NALL, %.17g" % t0]
out += ["*BOUNDARY"]
for n in sorted(bounds):
    ix, iy, u, v = bounds[n]
    if held(ix):
        out.append("%d, 1, 1, %.17g" % (n, u))
    if held(iy):
        out.append("%d, 2, 2, %.17g" % (n, v))
out += ["*STEP", "*STATIC"]
if thermal:
    out += ["*TEMPERATURE"] + ["%d, %.17g" % (i + 1, t) for i, t in enumerate(temps)]
out += ["*CLOAD"]
for n in sorted(loads):
    fx, fy = loads[n]
    if n in bounds and held(bounds[n][0]):
        fx = 0.0
    if n in bounds and held(bounds[n][1]):
        fy = 0.0
    out += ["%d, 1, %.17g" % (n, fx), "%d, 2, %.17g" % (n, fy)]
out += ["*NODE PRINT, NSET=NALL", "U"]
if thermal:
    out += ["*EL PRINT, ELSET=E1", "S"]
out += ["*END STEP"]
print("\n".join(out))
