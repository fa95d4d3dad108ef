#!/usr/bin/env python3
"""Writes a SOAP client from its model (freight.model, and the contracts written in
its notation): the records of each namespace, the enumerations, the runtime's
descriptors, the port types, their registration and, for fixed namespaces, an
XML schema per namespace (for the tests). A generated file includes the contract
headers of only the namespaces it uses; Contratos.h gathers them all.

A model that names a service-namespace-setting has one namespace on the wire,
read from that setting when the library loads (before its port types are
registered); its SOAP action is that namespace, "/" and the operation's name.

    gen_freight.py MODEL OUTDIR         writes the files (the same bytes for the same model)
    gen_freight.py --list MODEL OUTDIR  prints the files it writes
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import freight_model as fm  # noqa: E402

KIND = {'string': 'String', 'int': 'Int', 'long': 'Long', 'boolean': 'Boolean', 'double': 'Double',
        'decimal': 'Decimal', 'dateTime': 'DateTime', 'short': 'Short', 'unsignedByte': 'UnsignedByte', 'anyType': 'AnyType', 'enum': 'Enum', 'record': 'Record',
        'array': 'Array', 'StreamBody': 'StreamBody'}
OCC = {'optional': 'Optional', 'optional, nillable': 'OptionalNillable', 'nillable': 'Nillable',
       'required': 'Required'}
XSD = {'string': 'xs:string', 'int': 'xs:int', 'long': 'xs:long', 'boolean': 'xs:boolean', 'double': 'xs:double',
       'decimal': 'xs:decimal', 'dateTime': 'xs:dateTime', 'anyType': 'xs:anyType'}
CPP_KEYWORDS = {'default', 'class', 'int', 'new', 'delete', 'template', 'union', 'namespace', 'operator',
                'private', 'public', 'register', 'return', 'this', 'switch', 'case', 'char', 'bool', 'true',
                'false', 'float', 'double', 'long', 'short', 'auto', 'const', 'do', 'for', 'if', 'else', 'while',
                'enum', 'struct', 'using', 'virtual', 'friend', 'export', 'extern', 'static', 'typedef',
                'typename', 'volatile', 'goto', 'inline', 'sizeof', 'try', 'catch', 'throw', 'and', 'or', 'not',
                'xor', 'asm', 'break', 'continue', 'mutable', 'explicit', 'signed', 'unsigned'}
HEADER = '// Generated from freight.model by gen_freight.py: do not edit.\n'
INTEGERS = ('int', 'long', 'short', 'unsignedByte')


def ident(name):
    return name + '_' if name in CPP_KEYWORDS else name


def san(ns):
    return ns.replace('.', '_').replace('@', '')


def cpp_ns(ns):
    return '::' + ns.replace('.', '::')


def file_ns(ns):
    return ns


def rec_id(r):
    return 'R_%s__%s' % (san(r.ns), r.name)


def enum_id(e):
    return 'E_%s__%s' % (san(e.ns), e.name)


def arr_id(a):
    return 'A_%s__%s' % (san(a.ns), a.name)


def cpp_type(t):
    return {'string': 'QString', 'int': 'qint32', 'short': 'qint16', 'unsignedByte': 'quint8', 'long': 'qint64', 'boolean': 'bool', 'double': 'double',
            'decimal': 'soap::Decimal', 'dateTime': 'soap::DateTime', 'anyType': 'soap::AnyType',
            'StreamBody': 'QByteArray'}.get(t.kind) or (
        cpp_ns(t.target.ns) + '::' + t.target.name if t.kind in ('record', 'enum') else
        'std::vector<%s>' % cpp_type(t.target.item))


def type_ref(t):
    k = 'soap::Kind::' + KIND[t.kind]
    if t.kind == 'record':
        return '{%s, &d::%s}' % (k, rec_id(t.target))
    if t.kind == 'enum':
        return '{%s, nullptr, &d::%s}' % (k, enum_id(t.target))
    if t.kind == 'array':
        return '{%s, nullptr, nullptr, &d::%s}' % (k, arr_id(t.target))
    return '{%s}' % k


def c_str(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"'


class Gen:
    def __init__(self, model, out, model_name='freight.model'):
        self.m, self.out = model, out
        st = model.settings
        self.path = st.get('client-path', 'soap/freight')        # include prefix of the generated files
        self.cns = st.get('client-namespace', 'soap_freight')     # C++ namespace of ports and descriptors
        self.client_h = st.get('client-header', 'soap/freight/Freight.h')
        self.ports_from_settings = st.get('port-address', 'settings') == 'settings'
        self.header = HEADER.replace('freight.model', model_name)
        self.files = {}
        self.namespaces = []
        for r in model.records.values():
            if r.ns not in self.namespaces:
                self.namespaces.append(r.ns)

    def put(self, rel, text):
        # The texts below are written for the freight client; another model's names replace its own.
        text = text.replace('soap/freight/Freight.h', self.client_h).replace('"soap/freight/', '"%s/' % self.path)
        self.files[rel] = text.replace('soap_freight', self.cns)

    def nsref(self, ns):
        """The C++ expression of a namespace URI in a descriptor."""
        if self.m.runtime_namespace:
            return '::%s::d::kNamespace' % self.cns
        return c_str(self.m.ns_uri(ns))

    # ------------------------------------------------------------ enumerations
    def enumerations(self):
        o = [self.header, '#pragma once\n\n#include <QtGlobal>\n']
        by_ns = {}
        for e in self.m.enums.values():
            by_ns.setdefault(e.ns, []).append(e)
        for ns, es in by_ns.items():
            o.append('\nnamespace %s {\n' % ns.replace('.', '::'))
            for e in es:
                lits = ', '.join('%s = %d' % (ident(l), i) for i, l in enumerate(e.literals))
                o.append('enum class %s : qint32 { %s };\n' % (e.name, lits))
            o.append('} // namespace %s\n' % ns.replace('.', '::'))
        self.put('Enumeracoes.h', ''.join(o))

    # ------------------------------------------------------------ declarations
    def forward(self):
        o = [self.header, '#pragma once\n\n#include "soap/freight/Enumeracoes.h"\n']
        for ns in self.namespaces:
            o.append('\nnamespace %s {\n' % ns.replace('.', '::'))
            for r in self.records_of(ns):
                o.append('class %s;\n' % r.name)
            o.append('}\n')
        self.put('Forward.h', ''.join(o))
        d = [self.header, '#pragma once\n\n#include "platform/net/soap/Contract.h"\n\nnamespace soap_freight::d {\n']
        for r in self.m.records.values():
            d.append('extern const soap::RecordDesc %s;\n' % rec_id(r))
        for e in self.m.enums.values():
            d.append('extern const soap::EnumDesc %s;\n' % enum_id(e))
        for a in self.m.arrays.values():
            d.append('extern const soap::ArrayDesc %s;\n' % arr_id(a))
        if self.m.runtime_namespace:
            d.append('// The service namespace and SOAP action pattern, read from %s at load.\n'
                     'inline constexpr int kNamespaceSize = 1024;\n'
                     'extern char kNamespace[kNamespaceSize];\nextern char kAction[kNamespaceSize + 20];\n'
                     % self.m.runtime_namespace)
        d.append('} // namespace soap_freight::d\n')
        self.put('Descritores.h', ''.join(d))

    def records_of(self, ns):
        return [r for r in self.m.records.values() if r.ns == ns]

    def contract_includes(self, namespaces):
        """Include lines of the contract headers of the given namespaces, in model order."""
        return ''.join('#include "soap/freight/contracts/%s.h"\n' % file_ns(ns)
                       for ns in self.namespaces if ns in namespaces)

    def used_by(self, ns):
        """The namespace and those whose records its records hold (member or list item): the
        complete types its accessors' definitions need."""
        used = {ns}
        for r in self.records_of(ns):
            for m in r.members:
                t = m.type.target.item if m.type.kind == 'array' else m.type
                if t.kind == 'record':
                    used.add(t.target.ns)
        return used

    def reached_by(self, port):
        """The namespaces of every record a port's operations take or give back, nested ones too."""
        return {r.ns for kind, r in fm.reachable(self.m, port) if kind == 'record'}

    def accessors(self, r):
        """(header lines, source lines) of a record's member accessors."""
        h, s = [], []
        cls = cpp_ns(r.ns)[2:] + '::' + r.name  # defined at global scope
        for i, m in enumerate(r.members):
            t = m.type
            name = m.name
            get = ident(name) if name != r.name else name + '_'
            flagged = m.occurrence in ('optional', 'optional, nillable')
            nillable = 'nillable' in m.occurrence
            if t.kind == 'string':
                h.append('    QString %s() const { return getString(%d); }' % (get, i))
                h.append('    void set_%s(const QString &v) { set(%d, v); }' % (name, i))
            elif t.kind in INTEGERS:
                ct = cpp_type(t)
                h.append('    %s %s() const { return %s(getInt(%d)); }' % (ct, get, ct, i))
                h.append('    void set_%s(%s v) { set(%d, qint64(v)); }' % (name, ct, i))
            elif t.kind == 'boolean':
                h.append('    bool %s() const { return getBool(%d); }' % (get, i))
                h.append('    void set_%s(bool v) { set(%d, v); }' % (name, i))
            elif t.kind == 'double':
                h.append('    double %s() const { return getDouble(%d); }' % (get, i))
                h.append('    void set_%s(double v) { set(%d, v); }' % (name, i))
            elif t.kind in ('decimal', 'dateTime'):
                ct = cpp_type(t)
                fn = 'getDecimal' if t.kind == 'decimal' else 'getDateTime'
                h.append('    std::optional<%s> %s() const { return %s(%d); }' % (ct, get, fn, i))
                h.append('    void set_%s(%s v) { set(%d, std::move(v)); }' % (name, ct, i))
                h.append('    void set_%s_Nil() { setNil(%d); }' % (name, i))
            elif t.kind == 'anyType':
                h.append('    soap::AnyType %s() const { return getAny(%d); }' % (get, i))
                h.append('    void set_%s(soap::AnyType v) { set(%d, std::move(v)); }' % (name, i))
            elif t.kind == 'enum':
                ct = cpp_type(t)
                h.append('    %s %s() const { return getEnum<%s>(%d); }' % (ct, get, ct, i))
                h.append('    void set_%s(%s v) { set(%d, qint64(v)); }' % (name, ct, i))
            elif t.kind == 'record':
                ct = cpp_type(t)
                h.append('    const %s *%s() const;' % (ct, get))
                h.append('    %s &mutable_%s();' % (ct, name))
                h.append('    void set_%s(%s v);' % (name, ct))
                h.append('    void set_%s_Nil() { setNil(%d); }' % (name, i))
                s.append('const %s *%s::%s() const { return getRecord<%s>(%d); }' % (ct, cls, get, ct, i))
                s.append('%s &%s::mutable_%s() { return mutableRecord<%s>(%d); }' % (ct, cls, name, ct, i))
                s.append('void %s::set_%s(%s v) { setRecord(%d, std::move(v)); }' % (cls, name, ct, i))
            elif t.kind == 'array':
                ct = cpp_type(t)
                item = cpp_type(t.target.item)
                h.append('    %s %s() const;' % (ct, get))
                h.append('    void set_%s(const %s &v);' % (name, ct))
                s.append('%s %s::%s() const { return getList<%s>(%d); }' % (ct, cls, get, item, i))
                s.append('void %s::set_%s(const %s &v) { setList(%d, v); }' % (cls, name, ct, i))
            if flagged:
                h.append('    bool %s_Specified() const { return isSpecified(%d); }' % (name, i))
            if nillable:
                h.append('    bool %s_IsNil() const { return isNil(%d); }' % (name, i))
        return h, s

    def contracts(self):
        all_h = [self.header, '#pragma once\n\n']
        for ns in self.namespaces:
            rel = 'contracts/%s.h' % file_ns(ns)
            all_h.append('#include "soap/freight/%s"\n' % rel)
            h = [self.header, '#pragma once\n\n#include "platform/net/soap/Contract.h"\n',
                 '#include "soap/freight/Forward.h"\n\n#include <optional>\n#include <vector>\n\n',
                 'namespace %s {\n' % ns.replace('.', '::')]
            src = [self.header, self.contract_includes(self.used_by(ns)), '#include "soap/freight/Descritores.h"\n\n',
                   'namespace d = soap_freight::d;\n\n']
            desc = ['namespace soap_freight::d {\nnamespace {\n']
            creates = []
            for r in self.records_of(ns):
                hh, ss = self.accessors(r)
                h.append('\nclass %s : public soap::Record {\npublic:\n    %s();\n' % (r.name, r.name))
                h.append('    static const soap::RecordDesc &Desc();\n')
                h.append('\n'.join(hh) + '\n};\n')
                cls = cpp_ns(r.ns)[2:] + '::' + r.name
                src.append('%s::%s() : soap::Record(&d::%s) {}\n' % (cls, r.name, rec_id(r)))
                src.append('const soap::RecordDesc &%s::Desc() { return d::%s; }\n' % (cls, rec_id(r)))
                src.append('\n'.join(ss) + ('\n' if ss else ''))
                rows = []
                for m in r.members:
                    rows.append('    {%s, %s, soap::Occurrence::%s, %s, %s},' % (
                        c_str(m.name), type_ref(m.type), OCC[m.occurrence],
                        c_str(m.item) if m.item else 'nullptr', 'true' if m.secret else 'false'))
                desc.append('const soap::MemberDesc m_%s[] = {\n%s\n};\n' % (rec_id(r), '\n'.join(rows)))
                desc.append('soap::Record *New_%s() { return new %s; }\n' % (rec_id(r), cls))
                creates.append('const soap::RecordDesc %s{%s, %s, m_%s, %d, New_%s};\n' % (
                    rec_id(r), self.nsref(r.ns), c_str(r.name), rec_id(r), len(r.members), rec_id(r)))
            h.append('\n} // namespace %s\n' % ns.replace('.', '::'))
            desc.append('} // namespace\n\n' + ''.join(creates) + '} // namespace soap_freight::d\n')
            self.put(rel, ''.join(h))
            self.put('contracts/%s.cpp' % file_ns(ns), ''.join(src) + '\n' + ''.join(desc))
        self.put('Contratos.h', ''.join(all_h))

    # ------------------------------------------------------------ types and ports
    def types(self):
        o = [self.header, '#include "soap/freight/Descritores.h"\n\nnamespace soap_freight::d {\n\nnamespace {\n']
        for e in self.m.enums.values():
            o.append('const char *const l_%s[] = {%s};\n' % (enum_id(e), ', '.join(c_str(l) for l in e.literals)))
        o.append('} // namespace\n\n')
        for e in self.m.enums.values():
            o.append('const soap::EnumDesc %s{%s, %s, l_%s, %d};\n' % (
                enum_id(e), self.nsref(e.ns), c_str(e.name), enum_id(e), len(e.literals)))
        for a in self.m.arrays.values():
            o.append('const soap::ArrayDesc %s{%s, %s, %s, %s};\n' % (
                arr_id(a), self.nsref(a.ns), c_str(a.name), type_ref(a.item),
                c_str(a.item.target.name if a.item.kind in ('record', 'enum') else a.item.kind)))
        o.append('\n} // namespace soap_freight::d\n')
        self.put('Tipos.cpp', ''.join(o))

    def port_desc(self, port, n):
        """The PortDesc initialiser of a port type with n operations."""
        if self.m.runtime_namespace:
            action = '::%s::d::kAction' % self.cns if self.m.ports[port] == 'soap' else 'nullptr'
            return '{%s, %s, %s, ops_%s, %d, soap::Style::DocumentLiteral}' % (
                c_str(port), self.nsref(None), action, port, n)
        svc = self.m.settings['service-namespace']
        return '{%s, %s, %s, ops_%s, %d, soap::Style::DocumentLiteral, %s}' % (
            c_str(port), c_str(svc), c_str(svc + port + '/%operationName%'), port, n,
            c_str(self.m.settings['message-namespace']))

    def result_ns(self, t):
        return self.nsref(t.target.ns) if t.kind in ('record', 'array') else 'nullptr'

    def namespace_setting(self):
        """Registro.cpp's buffers of the namespace and action read from the setting at load."""
        if not self.m.runtime_namespace:
            return ''
        return ('namespace d {\n'
                '// Filled from %s before the port types are registered; empty when unset or too long.\n'
                'char kNamespace[kNamespaceSize];\nchar kAction[kNamespaceSize + 20];\n} // namespace d\n\n'
                'namespace {\nvoid ReadNamespace() {\n'
                '    const QByteArray ns = qgetenv("%s").trimmed();\n'
                '    if (ns.isEmpty() || ns.size() >= d::kNamespaceSize) return;\n'
                '    std::memcpy(d::kNamespace, ns.constData(), size_t(ns.size()));\n'
                '    const QByteArray action = ns + "/%%operationName%%";\n'
                '    std::memcpy(d::kAction, action.constData(), size_t(action.size()));\n'
                '}\n} // namespace\n\n'
                'QString ServiceNamespace() {\n    return QString::fromUtf8(d::kNamespace);\n}\n\n') % (
                    self.m.runtime_namespace, self.m.runtime_namespace)

    def ports(self):
        first = next(iter(self.m.ports))
        reg = [self.header, '#include "soap/freight/Freight.h"\n#include "soap/freight/Descritores.h"\n\n',
               '#include <cstring>\n\n' if self.m.runtime_namespace else '',
               'namespace d = soap_freight::d;\n\nnamespace soap_freight {\n', self.namespace_setting(),
               'namespace {\n']
        lifecycles = []
        for port in self.m.ports:
            ops = sorted([o for o in self.m.operations if o.port == port], key=lambda o: o.number)
            for o in ops:
                if o.params:
                    rows = []
                    for p in o.params:
                        if p.reg_ns is not None:
                            ns = self.nsref(p.reg_ns)
                        elif p.nillable:
                            ns = '""'
                        else:
                            ns = 'nullptr'
                        rows.append('    {%s, %s, %s, %s, %s, %s},' % (
                            c_str(p.name), type_ref(p.type), ns, c_str(p.item) if p.item else 'nullptr',
                            'true' if p.nillable else 'false', 'true' if p.secret else 'false'))
                    reg.append('const soap::ParamDesc p_%s_%s[] = {\n%s\n};\n' % (port, o.name, '\n'.join(rows)))
            reg.append('const soap::OperationDesc ops_%s[] = {\n' % port)
            for o in ops:
                t = o.result_type
                reg.append('    {%s, %s, %d, %s, %s, %s},\n' % (
                    c_str(o.name), 'p_%s_%s' % (port, o.name) if o.params else 'nullptr', len(o.params),
                    c_str(o.name + 'Result') if t else 'nullptr', type_ref(t) if t else '{}',
                    self.result_ns(t) if t else 'nullptr'))
            reg.append('};\n')
            lifecycles.append(port)
        reg.append('} // namespace\n\n')
        for port in self.m.ports:
            n = len([o for o in self.m.operations if o.port == port])
            reg.append('const soap::PortDesc %s_port%s;\n' % (port, self.port_desc(port, n)))
        reg.append('\nnamespace {\n')
        for port in self.m.ports:
            reg.append('soap::ProxyLifecycle %s_proxy(&%s_port);\n' % (port, port))
        reg.append('} // namespace\n\n')
        reg.append('soap::ProxyLifecycle &Proxy(Port p) {\n    switch (p) {\n')
        for port in self.m.ports:
            reg.append('    case Port::%s:\n        return %s_proxy;\n' % (port, port))
        reg.append('    }\n    return %s_proxy;\n}\n\n' % first)
        reg.append('const soap::PortDesc &Descriptor(Port p) {\n    switch (p) {\n')
        for port in self.m.ports:
            reg.append('    case Port::%s:\n        return %s_port;\n' % (port, port))
        reg.append('    }\n    return %s_port;\n}\n\n' % first)
        order = ', '.join('Port::' + p for p in self.m.ports)
        reg.append('namespace {\n\n// The proxies register when the library loads and count back when it unloads.\n'
                   'constexpr Port kStartOrder[] = {%s};\n' % order)
        reg.append('struct Startup {\n    Startup() {\n' + ('        ReadNamespace();\n' if self.m.runtime_namespace else '') +
                   '        for (Port p : kStartOrder) Proxy(p).Initialize();\n    }\n'
                   '    ~Startup() {\n        for (auto p = std::rbegin(kStartOrder); p != std::rend(kStartOrder); ++p)\n'
                   '            Proxy(*p).Finalize();\n    }\n} startup;\n\n} // namespace\n\n} // namespace soap_freight\n')
        self.put('Registro.cpp', ''.join(reg))

        for port in self.m.ports:
            ops = sorted([o for o in self.m.operations if o.port == port], key=lambda o: o.number)
            h = [self.header, '#pragma once\n\n#include "soap/freight/Freight.h"\n',
                 self.contract_includes(self.reached_by(port)), '\n',
                 'namespace soap_freight {\n\n',
                 '// The %s port type: one method per operation, parameters in order.\n' % port,
                 'class %s : public PortBase {\npublic:\n' % port,
                 '    explicit %s(const QUrl &address, soap::ClientOptions options = {})\n' % port,
                 '        : PortBase(Port::%s, address, std::move(options)) {}\n' % port,
                 ]
            if self.ports_from_settings:
                h += ['    // The address, CA file and deadline of the installation\'s settings.\n',
                      '    static std::unique_ptr<%s> FromSettings() {\n' % port,
                      '        return std::make_unique<%s>(SettingsAddress(Port::%s), SettingsOptions());\n    }\n' % (
                          port, port)]
            h.append('\n')
            s = [self.header, '#include "soap/freight/ports/%s.h"\n\nnamespace soap_freight {\n\n' % port]
            for idx, o in enumerate(ops):
                t = o.result_type
                ret = cpp_type(t) if t else None
                reply = 'soap::Reply<%s>' % ret if t else 'void'
                args = ', '.join('%s %s' % (cpp_type(p.type), ident(p.name)) for p in o.params)
                h.append('    %s %s(%s);\n' % (reply, o.name, args))
                vals = []
                for p in o.params:
                    pn = ident(p.name)
                    if p.type.kind == 'record':
                        vals.append('soap::Value::OfRecord(std::make_unique<%s>(std::move(%s)))' % (
                            cpp_type(p.type), pn))
                    elif p.type.kind == 'array':
                        vals.append('soap::ListValue(%s)' % pn)
                    elif p.type.kind in INTEGERS + ('enum',):
                        vals.append('soap::Value::Of(qint64(%s))' % pn)
                    else:
                        vals.append('soap::Value::Of(std::move(%s))' % pn)
                call = 'client().Call(Descriptor(Port::%s).operations[%d], {%s})' % (port, idx, ', '.join(vals))
                s.append('%s %s::%s(%s) {\n' % (reply, port, o.name, args))
                if not t:
                    s.append('    %s;\n}\n\n' % call)
                elif t.kind == 'array':
                    s.append('    return ToListReply<%s>(%s);\n}\n\n' % (cpp_type(t.target.item), call))
                else:
                    s.append('    return soap::ToReply<%s>(%s);\n}\n\n' % (ret, call))
            h.append('};\n\n} // namespace soap_freight\n')
            s.append('} // namespace soap_freight\n')
            self.put('ports/%s.h' % port, ''.join(h))
            self.put('ports/%s.cpp' % port, ''.join(s))

    # ------------------------------------------------------------ schemas
    def schemas(self):
        uri = self.m.ns_uri
        nss = list(self.namespaces)
        for e in self.m.enums.values():
            if e.ns not in nss:
                nss.append(e.ns)
        nss.append('@arrays')
        prefix = {ns: 'n%d' % i for i, ns in enumerate(nss)}
        for ns in nss:
            refs = set()
            body = []

            def tname(t):
                if t.kind in XSD:
                    return XSD[t.kind]
                target = t.target
                refs.add(target.ns)
                return '%s:%s' % (prefix[target.ns], target.name)
            for r in self.records_of(ns) if ns != '@arrays' else []:
                body.append('  <xs:complexType name="%s">\n    <xs:sequence>\n' % r.name)
                for m in r.members:
                    occ = m.occurrence
                    attrs = ''
                    if occ.startswith('optional'):
                        attrs += ' minOccurs="0"'
                    if 'nillable' in occ:
                        attrs += ' nillable="true"'
                    body.append('      <xs:element name="%s" type="%s"%s/>\n' % (m.name, tname(m.type), attrs))
                body.append('    </xs:sequence>\n  </xs:complexType>\n')
                body.append('  <xs:element name="%s" type="%s:%s" nillable="true"/>\n' % (r.name, prefix[ns], r.name))
            for e in self.m.enums.values():
                if e.ns == ns:
                    body.append('  <xs:simpleType name="%s">\n    <xs:restriction base="xs:string">\n' % e.name)
                    for l in e.literals:
                        body.append('      <xs:enumeration value="%s"/>\n' % l)
                    body.append('    </xs:restriction>\n  </xs:simpleType>\n')
            for a in self.m.arrays.values():
                if a.ns == ns:
                    item = a.item.target.name if a.item.kind in ('record', 'enum') else a.item.kind
                    body.append('  <xs:complexType name="%s">\n    <xs:sequence>\n' % a.name)
                    body.append('      <xs:element name="%s" type="%s" minOccurs="0" maxOccurs="unbounded"'
                                ' nillable="true"/>\n' % (item, tname(a.item)))
                    body.append('    </xs:sequence>\n  </xs:complexType>\n')
            refs.discard(ns)
            head = ['<?xml version="1.0" encoding="utf-8"?>\n<!-- Generated from freight.model -->\n',
                    '<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" elementFormDefault="qualified"',
                    ' targetNamespace="%s" xmlns:%s="%s"' % (uri(ns), prefix[ns], uri(ns))]
            for rns in sorted(refs):
                head.append(' xmlns:%s="%s"' % (prefix[rns], uri(rns)))
            head.append('>\n')
            for rns in sorted(refs):
                head.append('  <xs:import namespace="%s" schemaLocation="%s.xsd"/>\n' % (uri(rns), san(rns) or 'arrays'))
            self.put('xsd/%s.xsd' % (san(ns) or 'arrays'), ''.join(head + body) + '</xs:schema>\n')
        # One entry point that imports every namespace.
        o = ['<?xml version="1.0" encoding="utf-8"?>\n',
             '<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:freight-all">\n']
        for ns in nss:
            o.append('  <xs:import namespace="%s" schemaLocation="%s.xsd"/>\n' % (uri(ns), san(ns) or 'arrays'))
        o.append('</xs:schema>\n')
        self.put('xsd/freight.xsd', ''.join(o))

    def run(self):
        self.enumerations()
        self.forward()
        self.contracts()
        self.types()
        self.ports()
        if not self.m.runtime_namespace:
            self.schemas()


def main(argv):
    listing = argv[1:2] == ['--list']
    args = argv[2:] if listing else argv[1:]
    model_path, out = args
    gen = Gen(fm.read(model_path), out, os.path.basename(model_path))
    gen.run()
    if listing:
        for rel in sorted(gen.files):
            print(os.path.join(out, gen.path, rel))
        return 0
    for rel, text in gen.files.items():
        path = os.path.join(out, gen.path, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
