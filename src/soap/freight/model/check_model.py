#!/usr/bin/env python3
"""Fidelity check of freight.model: its totals, the figures of each port type's
registration and the rules every record keeps, against the service's own
published figures held below. Exits 1 and lists what differs.

    check_model.py [MODEL]
"""
import os
import sys
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import freight_model as fm  # noqa: E402

EXPECTED = {
    'records': 295, 'contracts': 227, 'results': 49, 'pagings': 19,
    'enumerations': 105, 'literals': 739, 'arrays': 108, 'operations': 188, 'parameters': 378,
    'enumerations by namespace': {'Dominio.Enumeradores': 24, 'Dominio.ObjetosDeValor.Embarcador.Enumeradores': 80,
                                  'Dominio.ObjetosDeValor.Enumerador': 1},
    'operations by port': {'ICargas': 101, 'INFe': 34, 'ICTe': 42, 'IMDFe': 11},
    'ICargas operations by group': {'loads': 38, 'orders': 27, 'other': 36},
}
# Per port type: operations, parameter registrations (results among them), array
# types (StreamBody among them), enumerations, contracts, array item names, registry calls.
REGISTRATION = {
    'ICargas': (101, 187, 89, 91, 234, 117, 1056),
    'INFe': (34, 82, 30, 50, 87, 32, 405),
    'ICTe': (42, 110, 49, 62, 119, 53, 557),
    'IMDFe': (11, 28, 17, 32, 47, 21, 206),
}
OWN_ORDER = {'Booking', 'BookingContainerDetails', 'BookingPortage', 'BookingPortageFreight',
             'BookingPortageRoutingInformation', 'BookingStatus', 'BookingStatusAir', 'BookingStatusMaritme'}
BOOKING = OWN_ORDER | {'BookingContainer', 'BookingPortageCargoDetails'}
BOOKING_NS = 'Dominio.ObjetosDeValor.WebService.Carga'


def check(model):
    errors = []

    def expect(what, got, want):
        if got != want:
            errors.append('%s: %s, expected %s' % (what, got, want))

    recs = list(model.records.values())
    expect('records', len(recs), EXPECTED['records'])
    expect('contracts', sum(r.kind == 'record' for r in recs), EXPECTED['contracts'])
    expect('result envelopes', sum(r.kind == 'result' for r in recs), EXPECTED['results'])
    expect('paging envelopes', sum(r.kind == 'paging' for r in recs), EXPECTED['pagings'])
    expect('enumerations', len(model.enums), EXPECTED['enumerations'])
    expect('literals', sum(len(e.literals) for e in model.enums.values()), EXPECTED['literals'])
    expect('enumerations by namespace', dict(Counter(e.ns for e in model.enums.values())),
           EXPECTED['enumerations by namespace'])
    for e in model.enums.values():
        expect('count of %s' % e.name, len(e.literals), e.count)
        dup = [l for l, n in Counter(e.literals).items() if n > 1]
        if dup:
            errors.append('%s: literal %s twice' % (e.name, dup[0]))
    expect('array types', len(model.arrays), EXPECTED['arrays'])
    ops = model.operations
    expect('operations', len(ops), EXPECTED['operations'])
    expect('parameters', sum(len(o.params) for o in ops), EXPECTED['parameters'])
    expect('operations by port', dict(Counter(o.port for o in ops)), EXPECTED['operations by port'])
    expect('ICargas operations by group', dict(Counter(o.group for o in ops if o.port == 'ICargas')),
           EXPECTED['ICargas operations by group'])
    for port in fm.PORTS:
        numbers = sorted(o.number for o in ops if o.port == port)
        expect('%s operation numbers' % port, numbers, list(range(len(numbers))))
        names = Counter(o.name for o in ops if o.port == port)
        for n, c in names.items():
            if c > 1:
                errors.append('%s: operation %s twice' % (port, n))

    # Registration by reachability.
    for port, want in REGISTRATION.items():
        order = fm.reachable(model, port)
        pops = [o for o in ops if o.port == port]
        params = sum(1 for o in pops for p in o.params if p.registered) + len(pops)
        arrays = sum(1 for k, _ in order if k in ('array', 'stream'))
        enums = sum(1 for k, _ in order if k == 'enum')
        contracts = [t for k, t in order if k == 'record']
        items = sum(1 for r in contracts for m in r.members if m.type.kind == 'array')
        calls = 3 + len(pops) + params + arrays + enums + 2 * len(contracts) + items
        expect('%s registration' % port, (len(pops), params, arrays, enums, len(contracts), items, calls), want)
        # Who returns each result envelope.
        for r in recs:
            if r.kind == 'result':
                n = sum(1 for o in pops if o.result is r)
                expect('%s returned by %s' % (r.name, port), n, r.returned_by.get(port, 0))
    for r in recs:
        if r.kind == 'paging':
            outer = [x for x in recs if x.kind == 'result' and x.members[3].type.target is r]
            ports = sorted(p for x in outer for p in x.returned_by)
            expect('ports of %s' % r.name, ports, sorted(r.used_by))

    # The rules every record keeps.
    used_enums = set()
    for r in recs:
        names = [m.name for m in r.members]
        dup = [n for n, c in Counter(names).items() if c > 1]
        if dup:
            errors.append('%s (%s): member %s twice' % (r.name, r.ns, dup[0]))
        booking = r.ns == BOOKING_NS and r.name in BOOKING
        if not (booking and r.name in OWN_ORDER) and names != sorted(names):
            errors.append('%s (%s): members not in ordinal order' % (r.name, r.ns))
        for m in r.members:
            flagged = m.occurrence in ('optional', 'optional, nillable')
            if flagged == booking:
                errors.append('%s.%s: occurrence %s' % (r.name, m.name, m.occurrence))
            if m.type.kind == 'array':
                item = m.type.target.item
                want = item.target.name if item.kind in ('record', 'enum') else item.kind
                expect('item name of %s.%s' % (r.name, m.name), m.item, want)
                if m.occurrence != 'optional, nillable' and not booking:
                    errors.append('%s.%s: an array member is optional, nillable' % (r.name, m.name))
                if item.kind == 'enum':
                    used_enums.add(id(item.target))
            if m.type.kind == 'enum':
                used_enums.add(id(m.type.target))
    for o in ops:
        for p in o.params:
            if p.type.kind == 'enum':
                used_enums.add(id(p.type.target))
    for e in model.enums.values():
        if id(e) not in used_enums:
            errors.append('enumeration %s used by nothing' % e.name)
    return errors


def main(argv):
    return fm.run_check(argv, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'freight.model'), check,
                        'freight.model agrees with the published figures')


if __name__ == '__main__':
    sys.exit(main(sys.argv))
