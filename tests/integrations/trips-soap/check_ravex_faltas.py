#!/usr/bin/env python3
"""The delivery-monitoring model's fidelity check finds each kind of fault: a type
missing a member, a second class that differs from its first, an operation out of
order, a lost item name. Exits 1 when a fault goes unseen."""
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..')
sys.path.insert(0, os.path.join(ROOT, 'src', 'soap', 'freight', 'model'))
sys.path.insert(0, os.path.join(ROOT, 'src', 'integrations', 'trips-soap', 'model'))
import check_ravex  # noqa: E402
import freight_model as fm  # noqa: E402

MODEL = os.path.join(ROOT, 'src', 'integrations', 'trips-soap', 'model', 'ravex.model')


def record(model, ns, name):
    return model.records[(ns, name)]


def drop_member(ns, rname, mname):
    def fault(model):
        r = record(model, ns, rname)
        r.members = [m for m in r.members if m.name != mname]
    return fault


def swap_operations(model):
    ops = [o for o in model.operations if o.port == check_ravex.SOAP]
    ops[5].number, ops[6].number = ops[6].number, ops[5].number


def lose_item_name(model):
    for m in record(model, 'ravex', 'programacao').members:
        m.registered_item = False


FAULTS = [
    ('Viagem without IdCliente', drop_member('ravex', 'Viagem', 'IdCliente'), 'members of Viagem'),
    ('second Retorno without Identificador', drop_member('ravex.http', 'Retorno', 'Identificador'),
     'second class of Retorno'),
    ('Autenticar after ImportarViagem', swap_operations, check_ravex.SOAP),
    ('destinatarios without its item name', lose_item_name, 'registered item names'),
]


def main():
    unseen = []
    if check_ravex.check(fm.read(MODEL)):
        unseen.append('the model itself does not agree')
    for what, fault, expected in FAULTS:
        model = fm.read(MODEL)
        fault(model)
        errors = check_ravex.check(model)
        if not any(e.startswith(expected) for e in errors):
            unseen.append('%s: not reported (got %s)' % (what, errors))
    for u in unseen:
        print(u)
    return 1 if unseen else 0


if __name__ == '__main__':
    sys.exit(main())
