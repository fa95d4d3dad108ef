-- VORNA_VEN.PKG_SUPPLIER_PAY stand-in: the receivables-financing service's
-- routines for an invoice. Each records its call (pkg_supplier_pay.chamada);
-- a row of pkg_supplier_pay.erro for the routine and the invoice (or for every
-- invoice, id_nota_fiscal null) makes it raise that text as the ERP's routines
-- raise theirs. The cancellation marks the invoice cancelled at the service.
CREATE SCHEMA IF NOT EXISTS pkg_supplier_pay;

CREATE TABLE IF NOT EXISTS pkg_supplier_pay.chamada (
  id_chamada     bigserial PRIMARY KEY,
  rotina         varchar(30) NOT NULL,
  id_nota_fiscal numeric(12),
  data           timestamp(0) DEFAULT now()
);

CREATE TABLE IF NOT EXISTS pkg_supplier_pay.erro (
  rotina         varchar(30) NOT NULL,
  id_nota_fiscal numeric(12),
  mensagem       varchar(400) NOT NULL
);

CREATE OR REPLACE PROCEDURE pkg_supplier_pay.executa(p_rotina text, p_id_nota_fiscal numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_mensagem text;
BEGIN
  SELECT e.mensagem INTO v_mensagem FROM pkg_supplier_pay.erro e
   WHERE e.rotina = p_rotina AND (e.id_nota_fiscal IS NULL OR e.id_nota_fiscal = p_id_nota_fiscal)
   ORDER BY e.id_nota_fiscal NULLS LAST LIMIT 1;
  IF v_mensagem IS NOT NULL THEN
    RAISE EXCEPTION 'ORA-20001: %', v_mensagem;
  END IF;
  INSERT INTO pkg_supplier_pay.chamada (rotina, id_nota_fiscal) VALUES (p_rotina, p_id_nota_fiscal);
END $$;

CREATE OR REPLACE PROCEDURE pkg_supplier_pay.revalidarpreautorizacao(p_id_nota_fiscal numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL pkg_supplier_pay.executa('revalidarpreautorizacao', p_id_nota_fiscal);
END $$;

CREATE OR REPLACE PROCEDURE pkg_supplier_pay.enviarfaturamento(p_id_nota_fiscal numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL pkg_supplier_pay.executa('enviarfaturamento', p_id_nota_fiscal);
END $$;

CREATE OR REPLACE PROCEDURE pkg_supplier_pay.solicitarboletos(p_id_nota_fiscal numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL pkg_supplier_pay.executa('solicitarboletos', p_id_nota_fiscal);
END $$;

CREATE OR REPLACE PROCEDURE pkg_supplier_pay.cancelarfaturamento(p_id_nota_fiscal numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL pkg_supplier_pay.executa('cancelarfaturamento', p_id_nota_fiscal);
  UPDATE vorna_nfe.nota_fiscal SET supplier_pay_data_cancelada = now() WHERE id_nota_fiscal = p_id_nota_fiscal;
END $$;
