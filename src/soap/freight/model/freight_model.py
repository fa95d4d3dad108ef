"""Reads a SOAP contract model (freight.model and the models written in its notation)
into plain objects; shared by the generator and the checks."""
import os
import re
from collections import OrderedDict

BUILTINS = {'string', 'int', 'short', 'unsignedByte', 'long', 'boolean', 'double', 'decimal', 'dateTime', 'anyType'}
ARRAY_NS_ITEMS = {'string', 'int', 'anyType'}
OCCURRENCES = {'optional', 'optional, nillable', 'nillable', 'required'}
PORTS = ['ICargas', 'INFe', 'ICTe', 'IMDFe']
ROOT = 'Dominio.ObjetosDeValor'


class ModelError(Exception):
    pass


class Enum:
    def __init__(self, ns, name, count, literals, line):
        self.ns, self.name, self.count, self.literals, self.line = ns, name, count, literals, line


class Member:
    def __init__(self, name, type_text, occurrence, item, line):
        self.name, self.type_text, self.occurrence, self.item, self.line = name, type_text, occurrence, item, line
        self.type = None
        self.secret = False
        self.registered_item = False


class Record:
    def __init__(self, ns, name, line, kind='record'):
        self.ns, self.name, self.line, self.kind = ns, name, line, kind
        self.members = []
        self.returned_by = None  # result envelopes: {port: count}


class Array:
    def __init__(self, ns, name, item):
        self.ns, self.name, self.item = ns, name, item


class Param:
    def __init__(self, name, type_text, reg_ns, item, nillable):
        self.name, self.type_text, self.reg_ns, self.item, self.nillable = name, type_text, reg_ns, item, nillable
        self.type = None
        self.secret = False

    @property
    def registered(self):
        return self.reg_ns is not None or self.nillable


class Operation:
    def __init__(self, port, number, name, params, result_name, line):
        self.port, self.number, self.name, self.params, self.result_name, self.line = (
            port, number, name, params, result_name, line)
        self.result = None       # the result envelope (freight), else None
        self.result_type = None  # the result's Type; None: the operation returns nothing


class Type:
    """A resolved type: kind is a builtin name, 'enum', 'record', 'array' or 'StreamBody'."""

    def __init__(self, kind, target=None):
        self.kind, self.target = kind, target


class Model:
    def __init__(self):
        self.settings = {}
        self.ports = OrderedDict()
        self.enums = OrderedDict()    # (ns, name) -> Enum
        self.records = OrderedDict()  # (ns, name) -> Record
        self.arrays = OrderedDict()   # (ns, name) -> Array
        self.operations = []
        self.shapes = {}
        self.secret_members = []
        self.secret_params = []
        self.item_names = []  # (record, member) whose list item name is registered explicitly

    @property
    def runtime_namespace(self):
        """The setting that holds the one service namespace, read at load; None: fixed URIs."""
        return self.settings.get('service-namespace-setting')

    def ns_uri(self, ns):
        if self.runtime_namespace:
            return None
        if ns == '@arrays':
            return self.settings['arrays-namespace']
        if ns == '@message':
            return self.settings['message-namespace']
        return self.settings['contract-namespace-base'] + ns


DECLARED = set()  # the namespaces of the model being read: qualifiers written in full


def expand_ns(q):
    """A qualifier as written in the tables to the full CLR namespace."""
    if q in DECLARED:
        return q
    if q == 'serialization arrays namespace':
        return '@arrays'
    if q == 'message namespace':
        return '@message'
    if q.startswith('Dominio.') or q.startswith('DUV.') or q == ROOT:
        return q
    return ROOT + '.' + q


NAME = r'[A-Za-z_][A-Za-z0-9_]*'


def split_qualified(text):
    m = re.fullmatch(r'(%s)(?: \(([^)]+)\))?' % NAME, text.strip())
    if not m:
        return None
    return m.group(1), (expand_ns(m.group(2)) if m.group(2) else None)


def read(path):
    model = Model()
    DECLARED.clear()
    ns = None
    current = None  # record or shape rows being read
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    for no, raw in enumerate(lines, 1):
        line = raw.rstrip()
        if not line.strip() or line.startswith('#'):
            continue
        if line.startswith('|'):
            if current is None:
                raise ModelError('%d: member row outside a record' % no)
            c = [x.strip() for x in line.strip().strip('|').split('|')]
            if len(c) != 4:
                raise ModelError('%d: a member row has four cells' % no)
            item = c[3].strip('"') if c[3] else None
            current.append(Member(c[0], c[1], c[2], item, no))
            continue
        current = None
        word, _, rest = line.partition(' ')
        if word in ('service-namespace', 'contract-namespace-base', 'arrays-namespace', 'message-namespace',
                    'service-namespace-setting', 'client-path', 'client-namespace', 'client-header',
                    'port-address'):
            model.settings[word] = rest.strip()
        elif word == 'port':
            name, guid = rest.split()
            model.ports[name] = guid
        elif word == 'secret-member':
            n, r, m = rest.split()
            model.secret_members.append((n, r, m))
        elif word == 'secret-param':
            p, o, a = rest.split()
            model.secret_params.append((p, o, a))
        elif word == 'item-name':
            r, m = rest.split()
            model.item_names.append((r, m))
        elif word == 'namespace':
            ns = rest.strip()
            DECLARED.add(ns)
        elif word == 'copy':
            # A second class of a record declared before, with the same members.
            name = rest.strip()
            first = [r for r in model.records.values() if r.name == name]
            if len(first) != 1 or (ns, name) in model.records:
                raise ModelError('%d: copy of %s' % (no, name))
            r = Record(ns, name, no)
            r.copy_of = first[0]
            r.members = [Member(m.name, m.type_text, m.occurrence, m.item, m.line) for m in first[0].members]
            model.records[(ns, name)] = r
        elif word == 'copy-array':
            m = re.fullmatch(r'(%s) of (%s)' % (NAME, NAME), rest.strip())
            if not m:
                raise ModelError('%d: copy-array' % no)
            model.pending_arrays = getattr(model, 'pending_arrays', []) + [(ns, m.group(1), m.group(2), no)]
        elif word == 'enumeration':
            name, count, lits = [x.strip() for x in rest.split('|')]
            key = (ns, name)
            if key in model.enums:
                raise ModelError('%d: enumeration %s twice' % (no, name))
            model.enums[key] = Enum(ns, name, int(count), [x.strip() for x in lits.split(',')], no)
        elif word == 'shape':
            model.shapes[rest.strip()] = current = []
        elif word == 'record':
            key = (ns, rest.strip())
            if key in model.records:
                raise ModelError('%d: record %s twice in %s' % (no, key[1], ns))
            r = Record(ns, key[1], no)
            model.records[key] = r
            current = r.members
        elif word in ('result', 'paging'):
            c = [x.strip() for x in rest.split('|')]
            r = Record(ns, c[0], no, kind=word)
            r.payload_text = c[1]
            if word == 'result':
                r.payload_occurrence, r.payload_item = c[2], (c[3].strip('"') or None)
                r.returned_by = {}
                for part in c[4].split(','):
                    p, n = part.split()
                    r.returned_by[p] = int(n)
            else:
                r.payload_occurrence, r.payload_item = 'optional, nillable', c[2].strip('"')
                r.used_by = [p.strip() for p in c[3].split(',')]
            if (ns, c[0]) in model.records:
                raise ModelError('%d: envelope %s twice' % (no, c[0]))
            model.records[(ns, c[0])] = r
        elif word == 'operation':
            c = [x.strip() for x in rest.split('|')]
            params = [] if c[3] == 'none' else [parse_param(p.strip(), no) for p in c[3].split(';')]
            port, _, group = c[0].partition('/')
            op = Operation(port, int(c[1]), c[2], params, c[4], no)
            op.group = group or None
            model.operations.append(op)
        else:
            raise ModelError('%d: unknown line "%s"' % (no, line[:40]))
    resolve(model)
    return model


def parse_param(text, no):
    m = re.fullmatch(r'(%s) (.+?)(?: \(([^)]+)\))?(?:, item (%s))?(, nillable)?' % (NAME, NAME), text)
    if not m:
        raise ModelError('%d: parameter "%s"' % (no, text))
    return Param(m.group(1), m.group(2), expand_ns(m.group(3)) if m.group(3) else None, m.group(4),
                 bool(m.group(5)))


def resolve(model):
    by_name = {}
    for (ns, name), r in model.records.items():
        by_name.setdefault(name, []).append(r)
    enums_by_name = {}
    for (ns, name), e in model.enums.items():
        enums_by_name.setdefault(name, []).append(e)

    def record(text, where, ns_hint=None):
        q = split_qualified(text)
        if not q:
            raise ModelError('%s: type "%s"' % (where, text))
        name, ns = q
        ns = ns or ns_hint
        if ns:
            r = model.records.get((ns, name))
            if not r:
                raise ModelError('%s: no record %s in %s' % (where, name, ns))
            return r
        found = by_name.get(name, [])
        if len(found) > 1:  # a second class is named by its namespace; the name alone is the first
            found = [r for r in found if getattr(r, 'copy_of', None) is None]
        if len(found) != 1:
            raise ModelError('%s: record %s is %s' % (where, name, 'ambiguous' if found else 'unknown'))
        return found[0]

    def enum(text, where):
        q = split_qualified(text)
        if not q:
            raise ModelError('%s: enumeration "%s"' % (where, text))
        name, ns = q
        found = [e for e in enums_by_name.get(name, []) if ns is None or e.ns == ns]
        if len(found) != 1:
            raise ModelError('%s: enumeration %s is %s' % (where, name, 'ambiguous' if found else 'unknown'))
        return found[0]

    def typ(text, where, ns_hint=None, item_name=None):
        text = text.strip()
        if text in BUILTINS:
            return Type(text)
        if text == 'StreamBody':
            return Type('StreamBody')
        if text.startswith('enumeration '):
            return Type('enum', enum(text[len('enumeration '):], where))
        m = re.fullmatch(r'array (%s)(?: \(([^)]+)\))? of (.+)' % NAME, text)
        if m:
            item = typ(m.group(3), where, ns_hint)
            if item.kind in ARRAY_NS_ITEMS:
                ans = '@arrays'
            elif item.kind == 'record' or item.kind == 'enum':
                ans = item.target.ns
            else:
                raise ModelError('%s: array of %s' % (where, item.kind))
            if m.group(2) and model.runtime_namespace:
                ans = expand_ns(m.group(2))  # one namespace on the wire: a second class of the list
            elif m.group(2) and expand_ns(m.group(2)) != ans:
                raise ModelError('%s: array %s not in its item\'s namespace' % (where, m.group(1)))
            key = (ans, m.group(1))
            a = model.arrays.get(key)
            if a is None:
                a = model.arrays[key] = Array(ans, m.group(1), item)
            elif a.item.target is not item.target or a.item.kind != item.kind:
                raise ModelError('%s: array %s with two item types' % (where, m.group(1)))
            return Type('array', a)
        return Type('record', record(text, where, ns_hint))

    shapes = model.shapes
    for key, r in model.records.items():
        where = '%d (%s)' % (r.line, r.name)
        if r.kind in ('result', 'paging'):
            payload = typ(r.payload_text, where)
            r.members = []
            for m in shapes[r.kind]:
                if m.type_text in ('payload', 'items'):
                    occ = r.payload_occurrence
                    mm = Member(m.name, r.payload_text, occ, r.payload_item, r.line)
                    mm.type = payload
                else:
                    mm = Member(m.name, m.type_text, m.occurrence, m.item, m.line)
                    mm.type = typ(m.type_text, where)
                r.members.append(mm)
        else:
            for m in r.members:
                if m.occurrence not in OCCURRENCES:
                    raise ModelError('%d: occurrence "%s"' % (m.line, m.occurrence))
                m.type = typ(m.type_text, '%d' % m.line)
                if m.type.kind == 'array' and not m.item:
                    raise ModelError('%d: array member without its item name' % m.line)
    for op in model.operations:
        for p in op.params:
            hint = p.reg_ns if p.reg_ns not in (None, '@arrays', '@message') else None
            p.type = typ(p.type_text, '%d (%s.%s)' % (op.line, op.name, p.name), hint)
        res = [r for r in model.records.values() if r.kind == 'result' and r.name == op.result_name]
        if len(res) == 1:
            op.result = res[0]
            op.result_type = Type('record', op.result)
        elif op.result_name != 'none':
            op.result_type = typ(op.result_name, '%d (%s result)' % (op.line, op.name))
    for ns, rname, mname in model.secret_members:
        r = model.records.get((ns, rname))
        ms = [m for m in (r.members if r else []) if m.name == mname]
        if not ms:
            raise ModelError('secret member %s.%s unknown' % (rname, mname))
        ms[0].secret = True
    for ans, name, item, no in getattr(model, 'pending_arrays', []):
        typ('array %s (%s) of %s' % (name, ans, item), '%d' % no)
    for rname, mname in model.item_names:
        ms = [m for r in model.records.values() if r.name == rname for m in r.members if m.name == mname]
        if not ms or any(m.type.kind != 'array' for m in ms):
            raise ModelError('item name of %s.%s: no such list member' % (rname, mname))
        for m in ms:
            m.registered_item = True
    for port, oname, pname in model.secret_params:
        ps = [p for o in model.operations if o.port == port and oname in ('*', o.name)
              for p in o.params if p.name == pname]
        if not ps:
            raise ModelError('secret parameter %s.%s unknown' % (oname, pname))
        for p in ps if oname == '*' else ps[:1]:
            p.secret = True


def reachable(model, port):
    """The types the operations of a port reach, in registration order."""
    seen = set()
    order = []

    def visit(t):
        if t.kind == 'record':
            r = t.target
            if id(r) in seen:
                return
            seen.add(id(r))
            order.append(('record', r))
            for m in r.members:
                visit(m.type)
        elif t.kind == 'enum':
            if id(t.target) not in seen:
                seen.add(id(t.target))
                order.append(('enum', t.target))
        elif t.kind == 'array':
            if id(t.target) not in seen:
                seen.add(id(t.target))
                order.append(('array', t.target))
                visit(t.target.item)
        elif t.kind == 'StreamBody':
            if 'StreamBody' not in seen:
                seen.add('StreamBody')
                order.append(('stream', None))

    ops = [o for o in model.operations if o.port == port]
    for o in ops:
        for p in o.params:
            visit(p.type)
        if o.result_type:
            visit(o.result_type)
    return order


def run_check(argv, default_model, check, agreed):
    """The command line of a model's fidelity check: reads the model named on it (else the
    default), prints what differs or the agreement line, returns the exit status."""
    path = argv[1] if len(argv) > 1 else default_model
    try:
        model = read(path)
    except ModelError as e:
        print('%s: %s' % (os.path.basename(path), e))
        return 1
    errors = check(model)
    for e in errors:
        print(e)
    if not errors:
        print(agreed)
    return 1 if errors else 0
