-- Service invoices (NFS-e): an outgoing invoice of services whose e-invoice
-- row of vorna_nfe.nota_fiscal is sent as an RPS to the e-document
-- middleware. The invoice carries its client, its service total, the
-- withheld-tax rates applied to that total and the observations printed in
-- its body; each service line its activity code, ISS rate and the bases and
-- rates of PIS and COFINS.
ALTER TABLE vorna_mat.nota_saida
  ADD COLUMN IF NOT EXISTS id_entidade      numeric(10),
  ADD COLUMN IF NOT EXISTS valor_servicos   numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliquota_csll    numeric(7,4)  DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliquota_ir      numeric(7,4)  DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliquota_inss    numeric(7,4)  DEFAULT 0,
  ADD COLUMN IF NOT EXISTS observacao_corpo varchar(4000);

CREATE TABLE IF NOT EXISTS vorna_mat.item_nota_servico (
  sequencial_nota_saida numeric(12)   NOT NULL,
  item                  numeric(5)    NOT NULL,
  quantidade            numeric(15,4) NOT NULL DEFAULT 1,
  descricao             varchar(2000) NOT NULL,
  codigo_atividade      varchar(20),
  valor_unitario        numeric(15,4) NOT NULL DEFAULT 0,
  aliquota_iss          numeric(7,4)  DEFAULT 0,
  base_pis              numeric(15,2) DEFAULT 0,
  aliquota_pis          numeric(7,4)  DEFAULT 0,
  base_cofins           numeric(15,2) DEFAULT 0,
  aliquota_cofins       numeric(7,4)  DEFAULT 0,
  PRIMARY KEY (sequencial_nota_saida, item)
);

-- The issuing company as the service invoice names it: its municipal
-- registration and its financial e-mail.
ALTER TABLE vorna_fis.empresa
  ADD COLUMN IF NOT EXISTS inscricao_municipal varchar(20),
  ADD COLUMN IF NOT EXISTS email_financeiro    varchar(200);

-- The environment the company's service invoices go to (1 production,
-- 2 homologation: the city's test registration is sent instead of the
-- company's own).
ALTER TABLE vorna_nfe.parametros ADD COLUMN IF NOT EXISTS ambiente_nfse numeric(1) DEFAULT 1;

-- When the invoice left (the list shows it beside the emission).
ALTER TABLE vorna_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS data_saida_entrada timestamp(0);

-- Whether a user prints the e-documents on a printer of his own.
-- UTILIZA_IMPRESSAO_EDOC: 0 never, 1 only when the manager's printer list
-- names one, other values always; IMPRESSORA the printer's name.
CREATE TABLE IF NOT EXISTS vorna.usuario_preferencias (
  username               varchar(30) PRIMARY KEY,
  id_entidade            numeric(10),
  utiliza_impressao_edoc numeric(1)  DEFAULT 0,
  impressora             varchar(200)
);
